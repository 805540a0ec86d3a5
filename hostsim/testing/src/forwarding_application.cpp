/*
 * Defines each ForwardingApplication override as one call to the same raw_ method of the inner
 * application. Arguments and out pointers pass through unchanged and the HRESULT is returned as
 * is. No method checks, logs or adjusts anything, so results, failures and returned objects come
 * only from the inner application. A double that overrides one of these can reach the same
 * behaviour through Inner().
 */
#include "hostsim_testing/forwarding_application.h"

namespace hostsim_testing {

HRESULT STDMETHODCALLTYPE ForwardingApplication::raw_AddCommand(BSTR commandId, BSTR caption,
                                                                BSTR tooltip,
                                                                VARIANT_BOOL* result) {
  // The inner application writes the result flag; this method leaves it untouched.
  return inner_->raw_AddCommand(commandId, caption, tooltip, result);
}

HRESULT STDMETHODCALLTYPE ForwardingApplication::raw_CreateCmykColour(LONG c, LONG m, LONG y,
                                                                      LONG k, HostColour** result) {
  return inner_->raw_CreateCmykColour(c, m, y, k, result);
}

// The new document is the inner application's, not a forwarding wrapper.
HRESULT STDMETHODCALLTYPE ForwardingApplication::raw_CreateDocument(HostDocument** result) {
  return inner_->raw_CreateDocument(result);
}

HRESULT STDMETHODCALLTYPE ForwardingApplication::raw_CreateRgbColour(LONG r, LONG g, LONG b,
                                                                     HostColour** result) {
  return inner_->raw_CreateRgbColour(r, g, b, result);
}

HRESULT STDMETHODCALLTYPE ForwardingApplication::raw_CreateShapeRange(HostShapeRange** result) {
  return inner_->raw_CreateShapeRange(result);
}

HRESULT STDMETHODCALLTYPE ForwardingApplication::raw_GetActiveDocument(HostDocument** result) {
  return inner_->raw_GetActiveDocument(result);
}

HRESULT STDMETHODCALLTYPE ForwardingApplication::raw_GetActiveLayer(HostLayer** result) {
  return inner_->raw_GetActiveLayer(result);
}

HRESULT STDMETHODCALLTYPE ForwardingApplication::raw_GetActivePage(HostPage** result) {
  return inner_->raw_GetActivePage(result);
}

HRESULT STDMETHODCALLTYPE ForwardingApplication::raw_GetActiveShape(HostShape** result) {
  return inner_->raw_GetActiveShape(result);
}

// Returns the inner application's answer, so a caller asking this wrapper for its application
// receives the inner object rather than the wrapper.
HRESULT STDMETHODCALLTYPE ForwardingApplication::raw_GetApplication(HostApplication** result) {
  return inner_->raw_GetApplication(result);
}

// The command bars object comes straight from the inner application, so changes made through it
// affect the inner host.
HRESULT STDMETHODCALLTYPE ForwardingApplication::raw_GetCommandBars(IDispatch** result) {
  return inner_->raw_GetCommandBars(result);
}

HRESULT STDMETHODCALLTYPE ForwardingApplication::raw_GetDocuments(HostDocuments** result) {
  return inner_->raw_GetDocuments(result);
}

HRESULT STDMETHODCALLTYPE ForwardingApplication::raw_GetKeepAliveObject(IUnknown** result) {
  return inner_->raw_GetKeepAliveObject(result);
}

HRESULT STDMETHODCALLTYPE ForwardingApplication::raw_GetMainWindow(HostWindow** result) {
  return inner_->raw_GetMainWindow(result);
}

HRESULT STDMETHODCALLTYPE ForwardingApplication::raw_GetMajorVersion(LONG* result) {
  return inner_->raw_GetMajorVersion(result);
}

HRESULT STDMETHODCALLTYPE ForwardingApplication::raw_GetProgramFolder(BSTR* result) {
  return inner_->raw_GetProgramFolder(result);
}

HRESULT STDMETHODCALLTYPE ForwardingApplication::raw_GetSelection(HostShape** result) {
  return inner_->raw_GetSelection(result);
}

HRESULT STDMETHODCALLTYPE ForwardingApplication::raw_GetSelectionRange(HostShapeRange** result) {
  return inner_->raw_GetSelectionRange(result);
}

HRESULT STDMETHODCALLTYPE ForwardingApplication::raw_GetUiLanguage(LONG* result) {
  return inner_->raw_GetUiLanguage(result);
}

HRESULT STDMETHODCALLTYPE ForwardingApplication::raw_GetVersionText(BSTR* result) {
  return inner_->raw_GetVersionText(result);
}

HRESULT STDMETHODCALLTYPE ForwardingApplication::raw_GetWorkspaceManager(IDispatch** result) {
  return inner_->raw_GetWorkspaceManager(result);
}

HRESULT STDMETHODCALLTYPE ForwardingApplication::raw_RefreshWindows() {
  return inner_->raw_RefreshWindows();
}

HRESULT STDMETHODCALLTYPE ForwardingApplication::raw_RegisterEventSink(IDispatch* sink,
                                                                       LONG* result) {
  // The sink is registered with the inner application, which delivers its events and chooses the
  // cookie.
  return inner_->raw_RegisterEventSink(sink, result);
}

HRESULT STDMETHODCALLTYPE ForwardingApplication::raw_SetBatchMode(VARIANT_BOOL batchMode) {
  // Batch mode, notifications and window refreshes all change only the inner application's state;
  // this wrapper keeps none.
  return inner_->raw_SetBatchMode(batchMode);
}

HRESULT STDMETHODCALLTYPE ForwardingApplication::raw_SetNotifications(VARIANT_BOOL notify) {
  return inner_->raw_SetNotifications(notify);
}

HRESULT STDMETHODCALLTYPE ForwardingApplication::raw_UnregisterEventSink(LONG cookie) {
  // The cookie must be one issued by the inner application through raw_RegisterEventSink.
  return inner_->raw_UnregisterEventSink(cookie);
}

}  // namespace hostsim_testing
