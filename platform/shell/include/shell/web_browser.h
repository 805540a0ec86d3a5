// Creating the web browser control inside a window. On Windows a host embeds the control as
// an OLE object; here the host asks for it directly. The control is a child window that
// paints a placeholder page naming the address it was sent to, since there is no network.
#pragma once

#include <windows.h>

#include <exdisp.h>
#include <mshtmhst.h>

namespace shell {

// The window class of the control.
inline constexpr const char16_t* kWebBrowserClass = u"Shell Embedding";

// Creates the control as a child of `parent` over `rect` with `id`. `host` (may be null)
// is asked for its display flags at every navigation and for its context menu; the control
// holds a reference to it until its window is destroyed. On success `*browser` holds the
// control's interface (one reference for the caller). The control's window goes with the
// parent; its interface then fails every call with E_FAIL.
HRESULT CreateWebBrowser(HWND parent, const RECT& rect, UINT id, IDocHostUIHandler* host,
                         IWebBrowser2** browser);

}  // namespace shell
