/*
 * Opens a plug-in library with the dynamic loader, resolving all symbols at once and keeping them
 * out of the global namespace, then resolves its AttachPlugin export; each failure becomes a
 * PluginLoadError carrying the loader's text.
 */
#include <host/plugin_library.h>

#include <dlfcn.h>

namespace host {

namespace {

std::string LoaderMessage() {
  const char* message = dlerror();
  return message ? message : "unknown loader error";
}

}  // namespace

PluginLibrary::PluginLibrary(const std::string& path) : m_path(path) {
  if (path.empty()) throw PluginLoadError("plug-in library path is empty");
  m_module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!m_module)
    throw PluginLoadError("cannot load plug-in library " + path + ": " + LoaderMessage());
  // Clears any earlier loader error, so the message read after a failed dlsym belongs to this
  // lookup.
  dlerror();
  void* symbol = dlsym(m_module, kAttachPluginName);
  if (!symbol) {
    std::string message =
        "plug-in library " + path + " has no " + kAttachPluginName + " export: " + LoaderMessage();
    dlclose(m_module);
    throw PluginLoadError(message);
  }
  m_attach = reinterpret_cast<AttachPluginProc>(symbol);
}

PluginLibrary::~PluginLibrary() {
  dlclose(m_module);
}

}  // namespace host
