/*
 * Loads a plug-in library, connects its plug-in object to a new host application, and takes both
 * down again in reverse order. The constructor checks the image file, loads the library, calls its
 * AttachPlugin export, then AttachApplication and BeginSession, and logs each call, marking the
 * log entry of any call that fails. A failure up to AttachApplication releases the object and
 * throws PluginError. Detach runs EndSession and DetachApplication at most once and drops the
 * plug-in's event sinks. Unload detaches, releases the object and unloads the library, and the
 * destructor calls Unload.
 */
#include "hostsim/com/plugin_host.h"

#include <machine/loadable_image.h>

#include <cstdio>
#include <filesystem>

#include "hostsim/com/objects.h"

namespace hostsim::com {

namespace {

// Runs one call into a plug-in; an exception that it lets out counts as a failure.
template <class Call>
HRESULT Guarded(Call&& call) {
  // Catching everything keeps a plug-in's exception from unwinding through host code; the caller
  // treats it like any failing HRESULT.
  try {
    return call();
  } catch (...) {
    return E_UNEXPECTED;
  }
}

}  // namespace

LoadedPlugin::LoadedPlugin(SessionPtr session, const std::string& path)
    : session_(std::move(session)) {
  auto& log = session_->App().Log();
  // The system loader maps a file cut short past its end and the host dies on first touch.
  if (std::error_code error; std::filesystem::is_regular_file(path, error)) {
    // Only a path naming a regular file is checked here; any other path goes straight to the
    // library loader, which reports its own error.
    if (const std::string problem = machine::LoadableImageProblem(path); !problem.empty())
      throw PluginError("cannot load plug-in library " + path + ": " + problem);
  }
  try {
    library_ = std::make_unique<host::PluginLibrary>(path);
  } catch (const host::PluginLoadError& e) {
    throw PluginError(e.what());
  }
  log.Add("plugin.AttachPlugin()");
  const DWORD result = library_->AttachPlugin()(&plugin_);
  if (result != kAttachPluginResult || !plugin_) {
    // Saved before the release below clears plugin_, so the message can still tell whether an
    // object came back.
    const bool noObject = !plugin_;
    if (plugin_) plugin_->Release();
    plugin_ = nullptr;
    log.MarkLastFailed();
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(result));
    throw PluginError("AttachPlugin of " + path + " returned " + text +
                      (noObject ? " and no plug-in object" : ""));
  }
  // The false adopts the reference NewApplication returns without adding one.
  IDispatchPtr application(static_cast<IDispatch*>(NewApplication(session_)), false);
  HostApplicationPtr app(application);
  log.Add("plugin.AttachApplication(HostApplication)");
  const HRESULT attached = Guarded([&] { return plugin_->AttachApplication(app); });
  if (FAILED(attached)) {
    log.MarkLastFailed();
    plugin_->Release();
    plugin_ = nullptr;
    throw PluginError("AttachApplication of " + path + " failed");
  }
  log.Add("plugin.BeginSession()");
  // A failed BeginSession does not throw: the result is kept and the object stays attached, so
  // Detach still sends EndSession.
  beginResult_ = Guarded([&] { return plugin_->BeginSession(); });
  if (FAILED(beginResult_)) log.MarkLastFailed();
}

LoadedPlugin::~LoadedPlugin() {
  Unload();
}

void LoadedPlugin::Detach() {
  // detached_ makes this run once, so Detach followed by Unload or the destructor does not end the
  // session twice.
  if (!plugin_ || detached_) return;
  detached_ = true;
  auto& log = session_->App().Log();
  log.Add("plugin.EndSession()");
  if (FAILED(Guarded([&] { return plugin_->EndSession(); }))) log.MarkLastFailed();
  log.Add("plugin.DetachApplication()");
  if (FAILED(Guarded([&] { return plugin_->DetachApplication(); }))) log.MarkLastFailed();
  session_->DropSinksOf(plugin_);
}

void LoadedPlugin::Unload() {
  if (!plugin_) return;
  Detach();
  auto& log = session_->App().Log();
  log.Add("plugin.Release()");
  plugin_->Release();
  plugin_ = nullptr;
  // The library goes last, after Release, because the object's code lives in it.
  library_.reset();
}

}  // namespace hostsim::com
