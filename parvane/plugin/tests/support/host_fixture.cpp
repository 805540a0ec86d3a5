#include "host_fixture.h"

#include <machine/prefix.h>

#include <fstream>

void HostFixture::StartHost(int majorVersion) {
  session_ =
      std::make_shared<hostsim::com::HostSession>(hostsim_testing::SettingsOfVersion(majorVersion));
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
  for (const auto& call : session_->App().Log().Calls())
    if (call.text == text) return call.failed;
  return false;
}
