// A small plug-in for the host's tests. Its behaviour is chosen when AttachPlugin runs, from
// the environment variable HOSTSIM_TEST_PLUGIN_MODE:
//   (unset)     registers command "hs_rect" and its event sink in BeginSession
//   bad_result  AttachPlugin gives an object but returns 0x99
//   no_object   AttachPlugin returns 0x100 without an object
//   no_sink     never registers a sink
//   unregister  gives its cookie back in EndSession
// Events: 17 reads the version text, 18 the major version; command "hs_rect" draws a
// rectangle (0, 0)-(1, -1) on the active layer, "hs_group" two rectangles in one undo group
// "test group"; the command state is true for "hs_rect" and false for "hs_off".
#include <com_testing/dispatch_object.h>
#include <host/host.h>
#include <host/plugin_export.h>

#include <cstdlib>
#include <string>

namespace {

enum class Mode { Normal, NoSink, Unregister };

std::u16string Text(BSTR b) {
  return b ? std::u16string(b, SysStringLen(b)) : std::u16string();
}

class TestPlugin final : public com_testing::DispatchObject<IVGAppPlugin> {
 public:
  explicit TestPlugin(Mode mode) : m_mode(mode) {}

  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*,
                                   EXCEPINFO*, UINT*) override {
    try {
      OnEvent(id, *params);
    } catch (const _com_error&) {
      // A host error ends the event's work; the host still gets success.
    }
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE AttachApplication(HostApplication* application) override {
    m_app = application;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE BeginSession() override {
    try {
      m_app->AddCommand(u"hs_rect", u"矩形", u"tip");
      if (m_mode != Mode::NoSink) m_cookie = m_app->RegisterEventSink(this);
    } catch (const _com_error&) {
      return S_OK;
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE EndSession() override {
    if (m_mode == Mode::Unregister) {
      try {
        m_app->UnregisterEventSink(m_cookie);
      } catch (const _com_error&) {
      }
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DetachApplication() override {
    m_app = nullptr;
    return S_OK;
  }

 private:
  void OnEvent(DISPID id, const DISPPARAMS& params) {
    switch (id) {
      case EnableCommandsEvent:
        m_app->GetVersionText();
        break;
      case WorkspaceUpkeepEvent:
        m_app->GetMajorVersion();
        break;
      case CommandEvent:
        if (params.cArgs == 1) RunCommand(Text(params.rgvarg[0].bstrVal));
        break;
      case CommandStateEvent:
        if (params.cArgs == 3 && params.rgvarg[2].vt == VT_BSTR &&
            params.rgvarg[1].vt == (VT_BYREF | VT_BOOL)) {
          const std::u16string command = Text(params.rgvarg[2].bstrVal);
          if (command == u"hs_rect") *params.rgvarg[1].pboolVal = VARIANT_TRUE;
          if (command == u"hs_off") *params.rgvarg[1].pboolVal = VARIANT_FALSE;
        }
        break;
      default:
        break;
    }
  }

  void RunCommand(const std::u16string& command) {
    if (command == u"hs_rect") {
      m_app->GetActiveLayer()->CreateRectangle(0, 0, 1, -1, 0, 0, 0, 0);
    } else if (command == u"hs_group") {
      HostDocumentPtr doc = m_app->GetActiveDocument();
      doc->BeginActionGroup(u"test group");
      HostLayerPtr layer = m_app->GetActiveLayer();
      layer->CreateRectangle(0, 0, 10, 10, 0, 0, 0, 0);
      layer->CreateRectangle(20, 20, 30, 30, 0, 0, 0, 0);
      doc->EndActionGroup();
    }
  }

  Mode m_mode;
  HostApplicationPtr m_app;
  LONG m_cookie = 0;
};

}  // namespace

HOST_PLUGIN_EXPORT DWORD APIENTRY AttachPlugin(IVGAppPlugin** ppIPlugin) {
  const char* mode = std::getenv("HOSTSIM_TEST_PLUGIN_MODE");
  const std::string m = mode ? mode : "";
  if (m == "bad_result") {
    *ppIPlugin = new TestPlugin(Mode::Normal);  // the host must release it
    return 0x99;
  }
  if (m == "no_object") {
    *ppIPlugin = nullptr;
    return kAttachPluginResult;
  }
  *ppIPlugin = new TestPlugin(m == "no_sink"      ? Mode::NoSink
                              : m == "unregister" ? Mode::Unregister
                                                  : Mode::Normal);
  return kAttachPluginResult;
}
