// The library's export.
#include <host/plugin_export.h>

#include <new>

#include "parvane/plugin/bar_code_app.h"
#include "parvane/plugin/vg_app_plugin.h"

// Starts the framework application first, then hands the host the new object, whose count already
// stands at 1.
HOST_PLUGIN_EXPORT DWORD APIENTRY AttachPlugin(IVGAppPlugin** ppIPlugin) {
  StartBarCodeApp();
  g_pPlugin = new (std::nothrow) CVGAppPlugin;
  *ppIPlugin = g_pPlugin;
  return kAttachPluginResult;
}
