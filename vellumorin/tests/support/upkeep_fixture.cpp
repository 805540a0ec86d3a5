/*
 * Builds each upkeep test's world: a simulated host at a chosen major version with the plug-in
 * loaded, files placed on the simulated machine, and probes that read back the settings keys and
 * the bar. TearDown unloads before it clears the recorded boxes, so boxes shown while the session
 * ends are cleared too.
 */
#include "upkeep_fixture.h"

#include <hostsim/com/events.h>
#include <hostsim/model/call_log.h>
#include <machine/prefix.h>
#include <windows.h>

#include <fstream>

#include "message_boxes.h"

namespace {

// The folder ends in a backslash like the host's own, so appending Plugins\vellumor_2.cpg yields
// the paths the plug-in tests.
const std::u16string kProgramFolder = u"c:\\Program Files\\Corel\\Graphics\\Programs\\";
// This must equal kWorkspaceBarName, or WorkspaceBarVisible misses the bar the plug-in shows.
const char16_t kBarName[] = u"www.pandrel.example";

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  // Parent folders are created first, and binary mode writes the text byte for byte, so tests can
  // put NUL or high bytes in a file.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

void UpkeepFixture::TearDown() {
  if (plugin_) plugin_->Unload();
  plugin_.reset();
  ClearShownBoxes();
}

void UpkeepFixture::StartHost(int majorVersion) {
  hostsim::model::HostSettings settings = hostsim_testing::SettingsOfVersion(majorVersion);
  settings.programFolder = kProgramFolder;
  session_ = std::make_shared<hostsim::com::HostSession>(settings);
  plugin_ = std::make_unique<hostsim::com::LoadedPlugin>(session_, VELLUMORIN_PLUGIN_PATH);
}

std::filesystem::path UpkeepFixture::HostFile(const std::u16string& windowsPath) const {
  const auto path = machine::HostPath(windowsPath);
  // A Windows path with no place on the simulated machine aborts the test with an exception.
  if (!path) throw std::runtime_error("not a path of the machine");
  return *path;
}

void UpkeepFixture::WriteSettings(const std::optional<std::string>& text) {
  const auto path = HostFile(u"c:\\pandrel\\tessvar.ini");
  if (text) {
    WriteFile(path, *text);
  } else {
    std::filesystem::remove(path);
  }
}

std::optional<std::string> UpkeepFixture::ReadKey(const std::string& key) const {
  char value[256] = {};
  GetPrivateProfileStringA("MAIN", key.c_str(), "<none>", value, sizeof value,
                           "c:\\pandrel\\tessvar.ini");
  if (std::string(value) == "<none>") return std::nullopt;
  return std::string(value);
}

bool UpkeepFixture::SettingsFileExists() const {
  return std::filesystem::exists(HostFile(u"c:\\pandrel\\tessvar.ini"));
}

void UpkeepFixture::InstallPartner(PartnerFolder folder) {
  if (folder == PartnerFolder::Plugins || folder == PartnerFolder::Both)
    WriteFile(HostFile(kProgramFolder + u"Plugins\\vellumor_2.cpg"), "partner");
  if (folder == PartnerFolder::Plugins64 || folder == PartnerFolder::Both)
    WriteFile(HostFile(kProgramFolder + u"Plugins64\\vellumor_2.cpg"), "partner");
}

void UpkeepFixture::InstallWorkspaceFiles() {
  for (const char* name : {"rbw7.xslt", "rbw7.cdws", "rbw8.cdws"}) {
    const auto target = HostFile(u"c:\\pandrel") / name;
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(std::filesystem::path(VELLUMORIN_DATA_DIR) / name, target,
                               std::filesystem::copy_options::overwrite_existing);
  }
}

void UpkeepFixture::AddWorkspaceBar(bool visible) {
  session_->App().CommandBars().Add(kBarName, visible);
}

std::optional<bool> UpkeepFixture::WorkspaceBarVisible() const {
  const auto& bars = session_->App().CommandBars();
  const auto id = bars.FindByName(kBarName);
  if (!id) return std::nullopt;
  return bars.Bar(*id).visible;
}

std::vector<std::string> UpkeepFixture::SendUpkeep() {
  return CallsOf([&] { hostsim::com::SendWorkspaceUpkeep(*session_); });
}
