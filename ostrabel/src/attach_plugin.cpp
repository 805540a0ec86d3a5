// The library's only export. On 32-bit Windows it carries the standard-call name
// "_AttachPlugin@4"; this platform's loader has no such decoration and finds "AttachPlugin".
#include <host/plugin_export.h>

#include <new>

#include "vg_app_plugin.h"

HOST_PLUGIN_EXPORT DWORD APIENTRY AttachPlugin(IVGAppPlugin** ppIPlugin) {
  if (ppIPlugin) *ppIPlugin = new (std::nothrow) ostrabel::CVGAppPlugin;
  return kAttachPluginResult;
}
