#include "fake_application.h"

RefusingSinkApplication::RefusingSinkApplication(HostApplicationPtr inner,
                                                 std::u16string description)
    : m_inner(std::move(inner)), m_description(std::move(description)) {}

HRESULT STDMETHODCALLTYPE RefusingSinkApplication::raw_RegisterEventSink(IDispatch*, LONG* r) {
  ++m_registerAttempts;
  *r = 77;  // a refusing host may still write the cookie; the plug-in must not keep it
  ICreateErrorInfoPtr create;
  CreateErrorInfo(&create);
  create->SetSource(const_cast<LPOLESTR>(u"HostApplication"));
  create->SetDescription(const_cast<LPOLESTR>(m_description.c_str()));
  SetErrorInfo(0, IErrorInfoPtr(create));
  return E_FAIL;
}

#define FORWARD(op, params, args)                                \
  HRESULT STDMETHODCALLTYPE RefusingSinkApplication::op params { \
    return m_inner->op args;                                     \
  }

FORWARD(raw_AddCommand, (BSTR a, BSTR b, BSTR c, VARIANT_BOOL* r), (a, b, c, r))
FORWARD(raw_CreateCmykColour, (LONG c, LONG m, LONG y, LONG k, HostColour** r), (c, m, y, k, r))
FORWARD(raw_CreateDocument, (HostDocument * *r), (r))
FORWARD(raw_CreateRgbColour, (LONG red, LONG g, LONG b, HostColour** r), (red, g, b, r))
FORWARD(raw_CreateShapeRange, (HostShapeRange * *r), (r))
FORWARD(raw_GetActiveDocument, (HostDocument * *r), (r))
FORWARD(raw_GetActiveLayer, (HostLayer * *r), (r))
FORWARD(raw_GetActivePage, (HostPage * *r), (r))
FORWARD(raw_GetActiveShape, (HostShape * *r), (r))
FORWARD(raw_GetApplication, (HostApplication * *r), (r))
FORWARD(raw_GetCommandBars, (IDispatch * *r), (r))
FORWARD(raw_GetDocuments, (HostDocuments * *r), (r))
FORWARD(raw_GetKeepAliveObject, (IUnknown * *r), (r))
FORWARD(raw_GetMainWindow, (HostWindow * *r), (r))
FORWARD(raw_GetMajorVersion, (LONG * r), (r))
FORWARD(raw_GetProgramFolder, (BSTR * r), (r))
FORWARD(raw_GetSelection, (HostShape * *r), (r))
FORWARD(raw_GetSelectionRange, (HostShapeRange * *r), (r))
FORWARD(raw_GetUiLanguage, (LONG * r), (r))
FORWARD(raw_GetVersionText, (BSTR * r), (r))
FORWARD(raw_GetWorkspaceManager, (IDispatch * *r), (r))
FORWARD(raw_RefreshWindows, (), ())
FORWARD(raw_SetBatchMode, (VARIANT_BOOL on), (on))
FORWARD(raw_SetNotifications, (VARIANT_BOOL on), (on))
FORWARD(raw_UnregisterEventSink, (LONG cookie), (cookie))
