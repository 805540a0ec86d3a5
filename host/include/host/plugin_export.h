// For a plug-in library: declares its AttachPlugin export. The library defines it as
//   HOST_PLUGIN_EXPORT DWORD APIENTRY AttachPlugin(IVGAppPlugin** ppIPlugin) { ... }
// and it is the library's only visible symbol.
#pragma once

#include <host/plugin.h>

#define HOST_PLUGIN_EXPORT extern "C" __declspec(dllexport)

HOST_PLUGIN_EXPORT DWORD APIENTRY AttachPlugin(IVGAppPlugin** ppIPlugin);
