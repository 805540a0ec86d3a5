// Wrappers of application.h.
#pragma once

#include <host/call.h>

inline VARIANT_BOOL HostApplication::AddCommand(const _bstr_t& commandId, const _bstr_t& caption,
                                                const _bstr_t& tooltip) {
  return host_call::Get(this, &HostApplication::raw_AddCommand, commandId, caption, tooltip);
}
inline HostColourPtr HostApplication::CreateCmykColour(LONG cyan, LONG magenta, LONG yellow,
                                                       LONG black) {
  return host_call::Get(this, &HostApplication::raw_CreateCmykColour, cyan, magenta, yellow, black);
}
inline HostDocumentPtr HostApplication::CreateDocument() {
  return host_call::Get(this, &HostApplication::raw_CreateDocument);
}
inline HostColourPtr HostApplication::CreateRgbColour(LONG red, LONG green, LONG blue) {
  return host_call::Get(this, &HostApplication::raw_CreateRgbColour, red, green, blue);
}
inline HostShapeRangePtr HostApplication::CreateShapeRange() {
  return host_call::Get(this, &HostApplication::raw_CreateShapeRange);
}
inline HostDocumentPtr HostApplication::GetActiveDocument() {
  return host_call::Get(this, &HostApplication::raw_GetActiveDocument);
}
inline HostLayerPtr HostApplication::GetActiveLayer() {
  return host_call::Get(this, &HostApplication::raw_GetActiveLayer);
}
inline HostPagePtr HostApplication::GetActivePage() {
  return host_call::Get(this, &HostApplication::raw_GetActivePage);
}
inline HostShapePtr HostApplication::GetActiveShape() {
  return host_call::Get(this, &HostApplication::raw_GetActiveShape);
}
inline HostApplicationPtr HostApplication::GetApplication() {
  return host_call::Get(this, &HostApplication::raw_GetApplication);
}
inline IDispatchPtr HostApplication::GetCommandBars() {
  return host_call::Get(this, &HostApplication::raw_GetCommandBars);
}
inline HostDocumentsPtr HostApplication::GetDocuments() {
  return host_call::Get(this, &HostApplication::raw_GetDocuments);
}
inline IUnknownPtr HostApplication::GetKeepAliveObject() {
  return host_call::Get(this, &HostApplication::raw_GetKeepAliveObject);
}
inline HostWindowPtr HostApplication::GetMainWindow() {
  return host_call::Get(this, &HostApplication::raw_GetMainWindow);
}
inline LONG HostApplication::GetMajorVersion() {
  return host_call::Get(this, &HostApplication::raw_GetMajorVersion);
}
inline _bstr_t HostApplication::GetProgramFolder() {
  return host_call::Get(this, &HostApplication::raw_GetProgramFolder);
}
inline HostShapePtr HostApplication::GetSelection() {
  return host_call::Get(this, &HostApplication::raw_GetSelection);
}
inline HostShapeRangePtr HostApplication::GetSelectionRange() {
  return host_call::Get(this, &HostApplication::raw_GetSelectionRange);
}
inline LONG HostApplication::GetUiLanguage() {
  return host_call::Get(this, &HostApplication::raw_GetUiLanguage);
}
inline _bstr_t HostApplication::GetVersionText() {
  return host_call::Get(this, &HostApplication::raw_GetVersionText);
}
inline IDispatchPtr HostApplication::GetWorkspaceManager() {
  return host_call::Get(this, &HostApplication::raw_GetWorkspaceManager);
}
inline HRESULT HostApplication::RefreshWindows() {
  return host_call::Call(this, &HostApplication::raw_RefreshWindows);
}
inline LONG HostApplication::RegisterEventSink(IDispatch* sink) {
  return host_call::Get(this, &HostApplication::raw_RegisterEventSink, sink);
}
inline HRESULT HostApplication::SetBatchMode(VARIANT_BOOL batchMode) {
  return host_call::Call(this, &HostApplication::raw_SetBatchMode, batchMode);
}
inline HRESULT HostApplication::SetNotifications(VARIANT_BOOL notify) {
  return host_call::Call(this, &HostApplication::raw_SetNotifications, notify);
}
inline HRESULT HostApplication::UnregisterEventSink(LONG cookie) {
  return host_call::Call(this, &HostApplication::raw_UnregisterEventSink, cookie);
}

inline LONG HostWindow::GetHandle() {
  return host_call::Get(this, &HostWindow::raw_GetHandle);
}
