// A host application that passes every operation to a real one, except RegisterEventSink,
// which it refuses with a host error (E_FAIL, with a description and source). It lets a test
// see what the plug-in does when the host will not take its sink.
#pragma once

#include <hostsim_testing/forwarding_application.h>

#include <string>

class RefusingSinkApplication final : public hostsim_testing::ForwardingApplication {
 public:
  RefusingSinkApplication(HostApplicationPtr inner, std::u16string description);

  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return DISP_E_MEMBERNOTFOUND;
  }

  int RegisterAttempts() const { return m_registerAttempts; }
  ULONG References() const { return refs; }

  HRESULT STDMETHODCALLTYPE raw_RegisterEventSink(IDispatch* sink, LONG* r) override;

 private:
  ~RefusingSinkApplication() = default;

  std::u16string m_description;
  int m_registerAttempts = 0;
};
