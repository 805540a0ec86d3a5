/*
 * Drives the simulated host for plug-in tests. StartHost creates a session and its application
 * object. LoadPlugin loads the plug-in into that session, and the data helpers copy project files
 * into c:\pandrel inside the machine prefix. Every helper reads session_, so StartHost must come
 * first.
 */
#include "host_fixture.h"

#include <desktop/responder.h>
#include <hostsim/com/events.h>
#include <hostsim/com/objects.h>
#include <hostsim/model/call_log.h>

#include <filesystem>

// The plug-in is unloaded before it is destroyed and before app_ is released, so the host objects
// still exist during unloading. plugin_ is null when a test never loaded the plug-in.
void HostFixture::TearDown() {
  if (plugin_) plugin_->Unload();
  plugin_.reset();
  app_ = nullptr;
  desktop::ClearMessageBoxes();
}

void HostFixture::StartHost(int majorVersion) {
  session_ =
      std::make_shared<hostsim::com::HostSession>(hostsim_testing::SettingsOfVersion(majorVersion));
  // Passing false adopts the reference NewApplication returned instead of adding another.
  app_ = HostApplicationPtr(hostsim::com::NewApplication(session_), false);
}

void HostFixture::LoadPlugin() {
  plugin_ = std::make_unique<hostsim::com::LoadedPlugin>(session_, OSTRABEL_PLUGIN_PATH);
}

void HostFixture::InstallData(std::initializer_list<const char*> names) {
  // create_directories succeeds when the folder already exists, and overwrite_existing lets the
  // same file be installed twice. copy_file throws std::filesystem::filesystem_error when a source
  // file is missing.
  const auto folder = prefix_.DriveC() / "pandrel";
  std::filesystem::create_directories(folder);
  for (const char* name : names)
    std::filesystem::copy_file(std::filesystem::path(OSTRABEL_DATA_DIR) / name, folder / name,
                               std::filesystem::copy_options::overwrite_existing);
}

void HostFixture::InstallAllData() {
  InstallData({"y1.bmp", "y2.bmp", "y3.bmp", "y1.ico", "y2.ico", "y3.ico", "x8zq.cdws"});
}

hostsim::model::Document& HostFixture::NewDocument() {
  return Model().CreateDocument();
}

hostsim::model::LayerId HostFixture::DrawingLayer(const hostsim::model::Document& doc,
                                                  std::size_t page) {
  // Turns the 1-based page into an index. at() throws std::out_of_range for page 0, because the
  // subtraction wraps, and for pages past the end. The page's last layer is taken as the drawing
  // layer.
  return doc.Content().Pages().at(page - 1).layers.back();
}

// An empty prefix matches every logged call.
std::vector<std::string> HostFixture::Calls(const std::string& prefix) const {
  return session_->App().Log().Matching(prefix);
}

void HostFixture::ClearCalls() {
  session_->App().Log().Clear();
}

void HostFixture::SendCommand(const std::u16string& id) {
  hostsim::com::SendCommand(*session_, id);
}
