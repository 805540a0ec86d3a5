// The plug-in side of the contract: IVGAppPlugin, the event numbers and AttachPlugin.
//
// The host calls, in this order: AttachPlugin; AttachApplication (the plug-in keeps the
// application with a reference); BeginSession; events through IDispatch::Invoke;
// EndSession; DetachApplication (the plug-in releases the application); Release.
#pragma once

#include <host/interfaces.h>

struct IVGAppPlugin : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE AttachApplication(HostApplication* application) = 0;
  virtual HRESULT STDMETHODCALLTYPE BeginSession() = 0;
  virtual HRESULT STDMETHODCALLTYPE EndSession() = 0;
  virtual HRESULT STDMETHODCALLTYPE DetachApplication() = 0;
};
DEFINE_INTERFACE_IDENTITY(IVGAppPlugin, "B0580005-9AA4-44FD-9547-4F91EB757AC4");
_COM_SMARTPTR_TYPEDEF(IVGAppPlugin, __uuidof(IVGAppPlugin));

// Event numbers, passed as the DISPID of IDispatch::Invoke. The arguments arrive in reverse
// order: rgvarg[cArgs - 1] is the first.
enum HostEvent : DISPID {
  EnableCommandsEvent = 17,   // no argument read
  WorkspaceUpkeepEvent = 18,  // no argument read
  CommandEvent = 20,          // the command id (BSTR)
  CommandStateEvent =
      21,  // the command id, a reference to the enabled flag (VT_BYREF | VT_BOOL), one more
};

// What AttachPlugin returns.
inline constexpr DWORD kAttachPluginResult = 0x100;

// The export of every plug-in library: creates the plug-in object with one reference and
// stores it in ppIPlugin (null when it cannot be made); returns kAttachPluginResult.
typedef DWORD(APIENTRY* AttachPluginProc)(IVGAppPlugin** ppIPlugin);
inline constexpr char kAttachPluginName[] = "AttachPlugin";
