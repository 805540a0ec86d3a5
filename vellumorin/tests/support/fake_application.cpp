#include "fake_application.h"

RefusingSinkApplication::RefusingSinkApplication(HostApplicationPtr inner,
                                                 std::u16string description)
    : ForwardingApplication(std::move(inner)), m_description(std::move(description)) {}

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
