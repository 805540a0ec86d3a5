// A host application that passes every operation to a real one, except RegisterEventSink,
// which it refuses with a host error (E_FAIL, with a description and source). It lets a test
// see what the plug-in does when the host will not take its sink.
#pragma once

#include <com_testing/dispatch_object.h>
#include <host/host.h>

#include <string>

class RefusingSinkApplication final : public com_testing::DispatchObject<HostApplication> {
 public:
  RefusingSinkApplication(HostApplicationPtr inner, std::u16string description);

  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return DISP_E_MEMBERNOTFOUND;
  }

  int RegisterAttempts() const { return m_registerAttempts; }
  ULONG References() const { return refs; }

  HRESULT STDMETHODCALLTYPE raw_AddCommand(BSTR a, BSTR b, BSTR c, VARIANT_BOOL* r) override;
  HRESULT STDMETHODCALLTYPE raw_CreateCmykColour(LONG c, LONG m, LONG y, LONG k,
                                                 HostColour** r) override;
  HRESULT STDMETHODCALLTYPE raw_CreateDocument(HostDocument** r) override;
  HRESULT STDMETHODCALLTYPE raw_CreateRgbColour(LONG red, LONG g, LONG b, HostColour** r) override;
  HRESULT STDMETHODCALLTYPE raw_CreateShapeRange(HostShapeRange** r) override;
  HRESULT STDMETHODCALLTYPE raw_GetActiveDocument(HostDocument** r) override;
  HRESULT STDMETHODCALLTYPE raw_GetActiveLayer(HostLayer** r) override;
  HRESULT STDMETHODCALLTYPE raw_GetActivePage(HostPage** r) override;
  HRESULT STDMETHODCALLTYPE raw_GetActiveShape(HostShape** r) override;
  HRESULT STDMETHODCALLTYPE raw_GetApplication(HostApplication** r) override;
  HRESULT STDMETHODCALLTYPE raw_GetCommandBars(IDispatch** r) override;
  HRESULT STDMETHODCALLTYPE raw_GetDocuments(HostDocuments** r) override;
  HRESULT STDMETHODCALLTYPE raw_GetKeepAliveObject(IUnknown** r) override;
  HRESULT STDMETHODCALLTYPE raw_GetMainWindow(HostWindow** r) override;
  HRESULT STDMETHODCALLTYPE raw_GetMajorVersion(LONG* r) override;
  HRESULT STDMETHODCALLTYPE raw_GetProgramFolder(BSTR* r) override;
  HRESULT STDMETHODCALLTYPE raw_GetSelection(HostShape** r) override;
  HRESULT STDMETHODCALLTYPE raw_GetSelectionRange(HostShapeRange** r) override;
  HRESULT STDMETHODCALLTYPE raw_GetUiLanguage(LONG* r) override;
  HRESULT STDMETHODCALLTYPE raw_GetVersionText(BSTR* r) override;
  HRESULT STDMETHODCALLTYPE raw_GetWorkspaceManager(IDispatch** r) override;
  HRESULT STDMETHODCALLTYPE raw_RefreshWindows() override;
  HRESULT STDMETHODCALLTYPE raw_RegisterEventSink(IDispatch* sink, LONG* r) override;
  HRESULT STDMETHODCALLTYPE raw_SetBatchMode(VARIANT_BOOL on) override;
  HRESULT STDMETHODCALLTYPE raw_SetNotifications(VARIANT_BOOL on) override;
  HRESULT STDMETHODCALLTYPE raw_UnregisterEventSink(LONG cookie) override;

 private:
  ~RefusingSinkApplication() = default;

  HostApplicationPtr m_inner;
  std::u16string m_description;
  int m_registerAttempts = 0;
};
