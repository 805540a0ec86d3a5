// HostApplication, HostWindow and the keep-alive object.
#include "hostsim/com/host_call.h"
#include "hostsim/com/objects.h"

namespace hostsim::com {

namespace {

using model::HostError;

model::Document& ActiveDocument(HostSession& session) {
  model::Document* doc = session.App().ActiveDocument();
  if (!doc) throw HostError(E_FAIL, "No document is open");
  return *doc;
}

class WindowObject : public ComObject<HostWindow> {
 public:
  using ComObject::ComObject;
  const char* InterfaceName() const override { return "HostWindow"; }

  HRESULT STDMETHODCALLTYPE raw_GetHandle(LONG* result) override {
    return HostCall(*this, "GetHandle", "", [&] { Out(result) = Session().MainWindowHandle(); });
  }
};

class KeepAliveObject final : public IUnknown {
 public:
  explicit KeepAliveObject(SessionPtr session) : session_(std::move(session)) {
    session_->KeepAliveChanged(1);
  }
  ~KeepAliveObject() { session_->KeepAliveChanged(-1); }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    if (riid != IID_IUnknown) {
      *ppv = nullptr;
      return E_NOINTERFACE;
    }
    *ppv = this;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }

 private:
  SessionPtr session_;
  ULONG refs_ = 1;
};

class ApplicationObject : public ComObject<HostApplication> {
 public:
  using ComObject::ComObject;
  const char* InterfaceName() const override { return "HostApplication"; }

  HRESULT STDMETHODCALLTYPE raw_AddCommand(BSTR commandId, BSTR caption, BSTR tooltip,
                                           VARIANT_BOOL* result) override {
    return HostCall(*this, "AddCommand", LogArgs(commandId, caption, tooltip), [&] {
      auto& value = Out(result);
      Session().App().AddCommand({FromBstr(commandId), FromBstr(caption), FromBstr(tooltip)});
      value = VARIANT_TRUE;
    });
  }

  HRESULT STDMETHODCALLTYPE raw_CreateCmykColour(LONG c, LONG m, LONG y, LONG k,
                                                 HostColour** result) override {
    return HostCall(*this, "CreateCmykColour", LogArgs(c, m, y, k), [&] {
      auto& value = Out(result);
      value = NewColour(SharedSession(), model::Colour::Cmyk(c, m, y, k));
    });
  }

  HRESULT STDMETHODCALLTYPE raw_CreateDocument(HostDocument** result) override {
    return HostCall(*this, "CreateDocument", "", [&] {
      auto& value = Out(result);
      value = NewDocument(SharedSession(), Session().App().CreateDocument().Id());
    });
  }

  HRESULT STDMETHODCALLTYPE raw_CreateRgbColour(LONG r, LONG g, LONG b,
                                                HostColour** result) override {
    return HostCall(*this, "CreateRgbColour", LogArgs(r, g, b), [&] {
      auto& value = Out(result);
      value = NewColour(SharedSession(), model::Colour::Rgb(r, g, b));
    });
  }

  HRESULT STDMETHODCALLTYPE raw_CreateShapeRange(HostShapeRange** result) override {
    return HostCall(*this, "CreateShapeRange", "",
                    [&] { Out(result) = NewShapeRange(SharedSession(), std::nullopt, {}); });
  }

  HRESULT STDMETHODCALLTYPE raw_GetActiveDocument(HostDocument** result) override {
    return HostCall(*this, "GetActiveDocument", "", [&] {
      auto& value = Out(result);
      model::Document* doc = Session().App().ActiveDocument();
      value = doc ? NewDocument(SharedSession(), doc->Id()) : nullptr;
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetActiveLayer(HostLayer** result) override {
    return HostCall(*this, "GetActiveLayer", "", [&] {
      auto& value = Out(result);
      model::Document& doc = ActiveDocument(Session());
      value = NewLayer(SharedSession(), doc.Id(), doc.ActiveLayer());
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetActivePage(HostPage** result) override {
    return HostCall(*this, "GetActivePage", "", [&] {
      auto& value = Out(result);
      model::Document& doc = ActiveDocument(Session());
      value = NewPage(SharedSession(), doc.Id(), doc.ActivePage());
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetActiveShape(HostShape** result) override {
    return HostCall(*this, "GetActiveShape", "", [&] {
      auto& value = Out(result);
      model::Document* doc = Session().App().ActiveDocument();
      const auto shape = doc ? doc->ActiveShape() : std::nullopt;
      value = shape ? NewShape(SharedSession(), doc->Id(), *shape) : nullptr;
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetApplication(HostApplication** result) override {
    return HostCall(*this, "GetApplication", "", [&] {
      auto& value = Out(result);
      AddRef();
      value = this;
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetCommandBars(IDispatch** result) override {
    return HostCall(*this, "GetCommandBars", "",
                    [&] { Out(result) = NewCommandBarsGateway(SharedSession()); });
  }

  HRESULT STDMETHODCALLTYPE raw_GetDocuments(HostDocuments** result) override {
    return HostCall(*this, "GetDocuments", "",
                    [&] { Out(result) = NewDocuments(SharedSession()); });
  }

  HRESULT STDMETHODCALLTYPE raw_GetKeepAliveObject(IUnknown** result) override {
    return HostCall(*this, "GetKeepAliveObject", "", [&] {
      auto& value = Out(result);
      value = new KeepAliveObject(SharedSession());
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetMainWindow(HostWindow** result) override {
    return HostCall(*this, "GetMainWindow", "", [&] {
      auto& value = Out(result);
      value = Make<WindowObject>(SharedSession());
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetMajorVersion(LONG* result) override {
    return HostCall(*this, "GetMajorVersion", "",
                    [&] { Out(result) = Session().App().Settings().majorVersion; });
  }

  HRESULT STDMETHODCALLTYPE raw_GetProgramFolder(BSTR* result) override {
    return HostCall(*this, "GetProgramFolder", "",
                    [&] { Out(result) = ToBstr(Session().App().Settings().programFolder); });
  }

  HRESULT STDMETHODCALLTYPE raw_GetSelection(HostShape** result) override {
    return HostCall(*this, "GetSelection", "", [&] {
      auto& value = Out(result);
      value = NewSelectionShape(SharedSession(), ActiveDocument(Session()).Id());
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetSelectionRange(HostShapeRange** result) override {
    return HostCall(*this, "GetSelectionRange", "", [&] {
      auto& value = Out(result);
      model::Document& doc = ActiveDocument(Session());
      value = NewShapeRange(SharedSession(), doc.Id(), doc.Selection());
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetUiLanguage(LONG* result) override {
    return HostCall(*this, "GetUiLanguage", "", [&] {
      auto& value = Out(result);
      const int language = Session().App().Settings().uiLanguage;
      if (language == 0) throw model::HostError(E_FAIL, "The user-interface language is not known");
      value = language;
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetVersionText(BSTR* result) override {
    return HostCall(*this, "GetVersionText", "",
                    [&] { Out(result) = ToBstr(Session().App().Settings().versionText); });
  }

  HRESULT STDMETHODCALLTYPE raw_GetWorkspaceManager(IDispatch** result) override {
    return HostCall(*this, "GetWorkspaceManager", "",
                    [&] { Out(result) = NewWorkspaceManagerGateway(SharedSession()); });
  }

  HRESULT STDMETHODCALLTYPE raw_RefreshWindows() override {
    return HostCall(*this, "RefreshWindows", "", [&] { Session().App().RefreshWindows(); });
  }

  HRESULT STDMETHODCALLTYPE raw_RegisterEventSink(IDispatch* sink, LONG* result) override {
    return HostCall(*this, "RegisterEventSink", LogArgs(sink), [&] {
      auto& value = Out(result);
      value = Session().RegisterSink(sink);
    });
  }

  HRESULT STDMETHODCALLTYPE raw_SetBatchMode(VARIANT_BOOL batchMode) override {
    return HostCall(*this, "SetBatchMode", LogArgs(batchMode),
                    [&] { Session().App().SetBatchMode(batchMode != 0); });
  }

  HRESULT STDMETHODCALLTYPE raw_SetNotifications(VARIANT_BOOL notify) override {
    return HostCall(*this, "SetNotifications", LogArgs(notify),
                    [&] { Session().App().SetNotifications(notify != 0); });
  }

  HRESULT STDMETHODCALLTYPE raw_UnregisterEventSink(LONG cookie) override {
    return HostCall(*this, "UnregisterEventSink", LogArgs(cookie),
                    [&] { Session().UnregisterSink(cookie); });
  }
};

}  // namespace

HostApplication* NewApplication(SessionPtr session) {
  return Make<ApplicationObject>(std::move(session));
}
HostWindow* NewWindow(SessionPtr session) {
  return Make<WindowObject>(std::move(session));
}
IUnknown* NewKeepAlive(SessionPtr session) {
  return new KeepAliveObject(std::move(session));
}

}  // namespace hostsim::com
