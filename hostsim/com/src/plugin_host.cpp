#include "hostsim/com/plugin_host.h"

#include <cstdio>

#include "hostsim/com/objects.h"

namespace hostsim::com {

namespace {

// Runs one call into a plug-in; an exception that it lets out counts as a failure.
template <class Call>
HRESULT guarded(Call&& call) {
  try {
    return call();
  } catch (...) {
    return E_UNEXPECTED;
  }
}

}  // namespace

LoadedPlugin::LoadedPlugin(SessionPtr session, const std::string& path)
    : session_(std::move(session)) {
  auto& log = session_->app().log();
  try {
    library_ = std::make_unique<host::PluginLibrary>(path);
  } catch (const host::PluginLoadError& e) {
    throw PluginError(e.what());
  }
  log.add("plugin.AttachPlugin()");
  const DWORD result = library_->AttachPlugin()(&plugin_);
  if (result != kAttachPluginResult || !plugin_) {
    const bool noObject = !plugin_;
    if (plugin_) plugin_->Release();
    plugin_ = nullptr;
    log.markLastFailed();
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(result));
    throw PluginError("AttachPlugin of " + path + " returned " + text +
                      (noObject ? " and no plug-in object" : ""));
  }
  IDispatchPtr application(static_cast<IDispatch*>(newApplication(session_)), false);
  HostApplicationPtr app(application);
  log.add("plugin.AttachApplication(HostApplication)");
  const HRESULT attached = guarded([&] { return plugin_->AttachApplication(app); });
  if (FAILED(attached)) {
    log.markLastFailed();
    plugin_->Release();
    plugin_ = nullptr;
    throw PluginError("AttachApplication of " + path + " failed");
  }
  log.add("plugin.BeginSession()");
  beginResult_ = guarded([&] { return plugin_->BeginSession(); });
  if (FAILED(beginResult_)) log.markLastFailed();
}

LoadedPlugin::~LoadedPlugin() {
  unload();
}

void LoadedPlugin::unload() {
  if (!plugin_) return;
  auto& log = session_->app().log();
  log.add("plugin.EndSession()");
  if (FAILED(guarded([&] { return plugin_->EndSession(); }))) log.markLastFailed();
  log.add("plugin.DetachApplication()");
  if (FAILED(guarded([&] { return plugin_->DetachApplication(); }))) log.markLastFailed();
  session_->dropSinksOf(plugin_);
  log.add("plugin.Release()");
  plugin_->Release();
  plugin_ = nullptr;
  library_.reset();
}

}  // namespace hostsim::com
