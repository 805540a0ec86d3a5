// Loading a plug-in library and driving its IVGAppPlugin object through the contract's order:
// AttachPlugin (which must return 0x100 and give an object), AttachApplication, BeginSession,
// then events, and at the end EndSession, DetachApplication and the final Release, after
// which the library is unloaded. Every step is written to the call log as "plugin.<step>".
#pragma once

#include <host/plugin_library.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "hostsim/com/session.h"

namespace hostsim::com {

// A plug-in that could not be loaded or started, with the reason.
class PluginError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LoadedPlugin {
 public:
  // Loads `path` (a file of this machine) and runs AttachPlugin, AttachApplication and
  // BeginSession. Throws PluginError when the library cannot be loaded, has no AttachPlugin,
  // AttachPlugin returns another value than 0x100 or no object, or AttachApplication fails.
  LoadedPlugin(SessionPtr session, const std::string& path);
  // Ends the session if it was not ended yet.
  ~LoadedPlugin();
  LoadedPlugin(const LoadedPlugin&) = delete;
  LoadedPlugin& operator=(const LoadedPlugin&) = delete;

  const std::string& Path() const { return library_->Path(); }
  HRESULT BeginSessionResult() const { return beginResult_; }

  // EndSession, DetachApplication and the release of the sinks it left registered; the
  // plug-in object itself is still held. Does nothing the second time.
  void Detach();
  // Detach if that was not done yet, then the final Release; the library is then unloaded.
  // Does nothing the second time.
  void Unload();

 private:
  SessionPtr session_;
  std::unique_ptr<host::PluginLibrary> library_;
  IVGAppPlugin* plugin_ = nullptr;
  HRESULT beginResult_ = S_OK;
  bool detached_ = false;
};

}  // namespace hostsim::com
