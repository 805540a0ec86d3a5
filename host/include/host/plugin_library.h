// The host's side of loading a plug-in: opens a plug-in library by file name and finds its
// AttachPlugin export. A plain dynamic-loader wrapper; the library stays loaded for the
// object's lifetime.
#pragma once

#include <host/plugin.h>

#include <stdexcept>
#include <string>

namespace host {

// Why a plug-in library could not be used, with the loader's own message.
class PluginLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PluginLibrary {
 public:
  // Opens the library at `path` (a file name of this machine) and finds AttachPlugin.
  // Throws PluginLoadError when the file cannot be loaded or has no such export; nothing
  // stays loaded then.
  explicit PluginLibrary(const std::string& path);
  ~PluginLibrary();  // unloads; every object the plug-in made must be released before
  PluginLibrary(const PluginLibrary&) = delete;
  PluginLibrary& operator=(const PluginLibrary&) = delete;

  const std::string& Path() const { return m_path; }
  AttachPluginProc AttachPlugin() const { return m_attach; }

 private:
  std::string m_path;
  void* m_module = nullptr;
  AttachPluginProc m_attach = nullptr;
};

}  // namespace host
