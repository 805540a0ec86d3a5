#include "host_fixture.h"

#include <machine/prefix.h>

#include <fstream>

std::string CallDifference(const std::vector<std::string>& actual,
                           const std::vector<std::string>& expected) {
  const auto difference = hostsim::model::CompareCalls(actual, expected);
  if (!difference) return "";
  std::string all = *difference + "\nactual calls:";
  for (const auto& call : actual) all += "\n  " + call;
  return all;
}

void HostFixture::StartHost(int majorVersion) {
  hostsim::model::HostSettings settings;
  settings.majorVersion = majorVersion;
  const std::string text = std::to_string(majorVersion) + ".0";
  settings.versionText = std::u16string(text.begin(), text.end());
  session = std::make_shared<hostsim::com::HostSession>(settings);
}

void HostFixture::WriteHostFile(const std::u16string& windowsPath, const std::string& bytes) {
  const auto path = machine::HostPath(windowsPath);
  ASSERT_TRUE(path);
  std::filesystem::create_directories(path->parent_path());
  std::ofstream(*path, std::ios::binary) << bytes;
}

void HostFixture::InstallWorkspaceFiles() {
  for (const char* name : {"vellumor_a2.xslt", "qr_x7.cdws", "qr_x8.cdws"}) {
    std::ifstream in(std::filesystem::path(PARVANE_DATA_DIR) / name, std::ios::binary);
    ASSERT_TRUE(in) << name;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string file(name);
    WriteHostFile(u"c:\\pandrel\\" + std::u16string(file.begin(), file.end()), bytes);
  }
}

bool HostFixture::Failed(const std::string& text) const {
  for (const auto& call : session->App().Log().Calls())
    if (call.text == text) return call.failed;
  return false;
}
