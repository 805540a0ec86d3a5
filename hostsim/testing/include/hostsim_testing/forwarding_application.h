// For the plug-ins' tests: a host application that passes every operation to another one (the
// simulated host's, usually). A double derives from it and overrides only the operations it
// changes.
#pragma once

#include <com_testing/dispatch_object.h>
#include <host/host.h>

namespace hostsim_testing {

// Each override is defined out of line as a single call to the same raw_ method of inner_. The
// arguments, out pointers and HRESULT pass through unchanged.
class ForwardingApplication : public com_testing::DispatchObject<HostApplication> {
 public:
  // The inner application is held for this object's whole lifetime.
  explicit ForwardingApplication(HostApplicationPtr inner) : inner_(std::move(inner)) {}

  HRESULT STDMETHODCALLTYPE raw_AddCommand(BSTR commandId, BSTR caption, BSTR tooltip,
                                           VARIANT_BOOL* result) override;
  HRESULT STDMETHODCALLTYPE raw_CreateCmykColour(LONG c, LONG m, LONG y, LONG k,
                                                 HostColour** result) override;
  HRESULT STDMETHODCALLTYPE raw_CreateDocument(HostDocument** result) override;
  HRESULT STDMETHODCALLTYPE raw_CreateRgbColour(LONG r, LONG g, LONG b,
                                                HostColour** result) override;
  HRESULT STDMETHODCALLTYPE raw_CreateShapeRange(HostShapeRange** result) override;
  HRESULT STDMETHODCALLTYPE raw_GetActiveDocument(HostDocument** result) override;
  HRESULT STDMETHODCALLTYPE raw_GetActiveLayer(HostLayer** result) override;
  HRESULT STDMETHODCALLTYPE raw_GetActivePage(HostPage** result) override;
  HRESULT STDMETHODCALLTYPE raw_GetActiveShape(HostShape** result) override;
  HRESULT STDMETHODCALLTYPE raw_GetApplication(HostApplication** result) override;
  HRESULT STDMETHODCALLTYPE raw_GetCommandBars(IDispatch** result) override;
  HRESULT STDMETHODCALLTYPE raw_GetDocuments(HostDocuments** result) override;
  // The keep-alive object comes from the inner application, not from this wrapper.
  HRESULT STDMETHODCALLTYPE raw_GetKeepAliveObject(IUnknown** result) override;
  HRESULT STDMETHODCALLTYPE raw_GetMainWindow(HostWindow** result) override;
  HRESULT STDMETHODCALLTYPE raw_GetMajorVersion(LONG* result) override;
  HRESULT STDMETHODCALLTYPE raw_GetProgramFolder(BSTR* result) override;
  HRESULT STDMETHODCALLTYPE raw_GetSelection(HostShape** result) override;
  HRESULT STDMETHODCALLTYPE raw_GetSelectionRange(HostShapeRange** result) override;
  HRESULT STDMETHODCALLTYPE raw_GetUiLanguage(LONG* result) override;
  HRESULT STDMETHODCALLTYPE raw_GetVersionText(BSTR* result) override;
  HRESULT STDMETHODCALLTYPE raw_GetWorkspaceManager(IDispatch** result) override;
  HRESULT STDMETHODCALLTYPE raw_RefreshWindows() override;
  // The cookie returned is the inner application's, so UnregisterEventSink must forward it
  // unchanged to match.
  HRESULT STDMETHODCALLTYPE raw_RegisterEventSink(IDispatch* sink, LONG* result) override;
  HRESULT STDMETHODCALLTYPE raw_SetBatchMode(VARIANT_BOOL batchMode) override;
  HRESULT STDMETHODCALLTYPE raw_SetNotifications(VARIANT_BOOL notify) override;
  HRESULT STDMETHODCALLTYPE raw_UnregisterEventSink(LONG cookie) override;

 protected:
  // A plain pointer that lets derived doubles fall back on the inner application; it is valid
  // while inner_ holds it.
  HostApplication* Inner() const { return inner_; }

 private:
  HostApplicationPtr inner_;
};

}  // namespace hostsim_testing
