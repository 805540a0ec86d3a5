// A plug-in for the contract tests: answers its three identities, keeps the application it is
// given, and on CommandStateEvent for its command id sets the enabled flag.
#include <com_testing/dispatch_object.h>
#include <host/host.h>
#include <host/plugin_export.h>

#include <string_view>

namespace {

constexpr std::u16string_view kCommandId = u"hosttest.command";

class TestPlugin final : public com_testing::DispatchObject<IVGAppPlugin> {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == __uuidof(IVGAppPlugin)) {
      *ppv = static_cast<IVGAppPlugin*>(this);
      AddRef();
      return S_OK;
    }
    return E_NOINTERFACE;  // the out-parameter is left alone
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*,
                                   EXCEPINFO*, UINT*) override {
    if (event != CommandStateEvent || !params || params->cArgs != 3) return S_OK;
    const VARIANT& id = params->rgvarg[2];  // first argument
    VARIANT& enabled = params->rgvarg[1];   // second argument
    if (id.vt == VT_BSTR &&
        std::u16string_view(id.bstrVal, SysStringLen(id.bstrVal)) == kCommandId &&
        enabled.vt == (VT_BYREF | VT_BOOL)) {
      *enabled.pboolVal = VARIANT_TRUE;
    }
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE AttachApplication(HostApplication* application) override {
    m_app = application;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE BeginSession() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE EndSession() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE DetachApplication() override {
    m_app = nullptr;
    return S_OK;
  }

 private:
  HostApplicationPtr m_app;
};

}  // namespace

HOST_PLUGIN_EXPORT DWORD APIENTRY AttachPlugin(IVGAppPlugin** ppIPlugin) {
  *ppIPlugin = new (std::nothrow) TestPlugin;
  return kAttachPluginResult;
}
