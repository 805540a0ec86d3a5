// HostApplication, HostWindow and the keep-alive object.
#include "hostsim/com/host_call.h"
#include "hostsim/com/objects.h"

namespace hostsim::com {

namespace {

using model::HostError;

model::Document& activeDocument(HostSession& session) {
  model::Document* doc = session.app().activeDocument();
  if (!doc) throw HostError(E_FAIL, "No document is open");
  return *doc;
}

class WindowObject : public ComObject<HostWindow> {
 public:
  using ComObject::ComObject;
  const char* interfaceName() const override { return "HostWindow"; }

  HRESULT STDMETHODCALLTYPE raw_GetHandle(LONG* result) override {
    return hostCall(*this, "GetHandle", "", [&] { out(result) = session().mainWindowHandle(); });
  }
};

class KeepAliveObject final : public IUnknown {
 public:
  explicit KeepAliveObject(SessionPtr session) : session_(std::move(session)) {
    session_->keepAliveChanged(1);
  }
  ~KeepAliveObject() { session_->keepAliveChanged(-1); }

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
  const char* interfaceName() const override { return "HostApplication"; }

  HRESULT STDMETHODCALLTYPE raw_AddCommand(BSTR commandId, BSTR caption, BSTR tooltip,
                                           VARIANT_BOOL* result) override {
    return hostCall(*this, "AddCommand", logArgs(commandId, caption, tooltip), [&] {
      auto& value = out(result);
      session().app().addCommand({fromBstr(commandId), fromBstr(caption), fromBstr(tooltip)});
      value = VARIANT_TRUE;
    });
  }

  HRESULT STDMETHODCALLTYPE raw_CreateCmykColour(LONG c, LONG m, LONG y, LONG k,
                                                 HostColour** result) override {
    return hostCall(*this, "CreateCmykColour", logArgs(c, m, y, k), [&] {
      auto& value = out(result);
      value = newColour(sessionPtr(), model::Colour::cmyk(c, m, y, k));
    });
  }

  HRESULT STDMETHODCALLTYPE raw_CreateDocument(HostDocument** result) override {
    return hostCall(*this, "CreateDocument", "", [&] {
      auto& value = out(result);
      value = newDocument(sessionPtr(), session().app().createDocument().id());
    });
  }

  HRESULT STDMETHODCALLTYPE raw_CreateRgbColour(LONG r, LONG g, LONG b,
                                                HostColour** result) override {
    return hostCall(*this, "CreateRgbColour", logArgs(r, g, b), [&] {
      auto& value = out(result);
      value = newColour(sessionPtr(), model::Colour::rgb(r, g, b));
    });
  }

  HRESULT STDMETHODCALLTYPE raw_CreateShapeRange(HostShapeRange** result) override {
    return hostCall(*this, "CreateShapeRange", "",
                    [&] { out(result) = newShapeRange(sessionPtr(), std::nullopt, {}); });
  }

  HRESULT STDMETHODCALLTYPE raw_GetActiveDocument(HostDocument** result) override {
    return hostCall(*this, "GetActiveDocument", "", [&] {
      auto& value = out(result);
      model::Document* doc = session().app().activeDocument();
      value = doc ? newDocument(sessionPtr(), doc->id()) : nullptr;
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetActiveLayer(HostLayer** result) override {
    return hostCall(*this, "GetActiveLayer", "", [&] {
      auto& value = out(result);
      model::Document& doc = activeDocument(session());
      value = newLayer(sessionPtr(), doc.id(), doc.activeLayer());
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetActivePage(HostPage** result) override {
    return hostCall(*this, "GetActivePage", "", [&] {
      auto& value = out(result);
      model::Document& doc = activeDocument(session());
      value = newPage(sessionPtr(), doc.id(), doc.activePage());
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetActiveShape(HostShape** result) override {
    return hostCall(*this, "GetActiveShape", "", [&] {
      auto& value = out(result);
      model::Document* doc = session().app().activeDocument();
      const auto shape = doc ? doc->activeShape() : std::nullopt;
      value = shape ? newShape(sessionPtr(), doc->id(), *shape) : nullptr;
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetApplication(HostApplication** result) override {
    return hostCall(*this, "GetApplication", "", [&] {
      auto& value = out(result);
      AddRef();
      value = this;
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetCommandBars(IDispatch** result) override {
    return hostCall(*this, "GetCommandBars", "",
                    [&] { out(result) = newCommandBarsGateway(sessionPtr()); });
  }

  HRESULT STDMETHODCALLTYPE raw_GetDocuments(HostDocuments** result) override {
    return hostCall(*this, "GetDocuments", "", [&] { out(result) = newDocuments(sessionPtr()); });
  }

  HRESULT STDMETHODCALLTYPE raw_GetKeepAliveObject(IUnknown** result) override {
    return hostCall(*this, "GetKeepAliveObject", "", [&] {
      auto& value = out(result);
      value = new KeepAliveObject(sessionPtr());
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetMainWindow(HostWindow** result) override {
    return hostCall(*this, "GetMainWindow", "", [&] {
      auto& value = out(result);
      value = make<WindowObject>(sessionPtr());
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetMajorVersion(LONG* result) override {
    return hostCall(*this, "GetMajorVersion", "",
                    [&] { out(result) = session().app().settings().majorVersion; });
  }

  HRESULT STDMETHODCALLTYPE raw_GetProgramFolder(BSTR* result) override {
    return hostCall(*this, "GetProgramFolder", "",
                    [&] { out(result) = toBstr(session().app().settings().programFolder); });
  }

  HRESULT STDMETHODCALLTYPE raw_GetSelection(HostShape** result) override {
    return hostCall(*this, "GetSelection", "", [&] {
      auto& value = out(result);
      value = newSelectionShape(sessionPtr(), activeDocument(session()).id());
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetSelectionRange(HostShapeRange** result) override {
    return hostCall(*this, "GetSelectionRange", "", [&] {
      auto& value = out(result);
      model::Document& doc = activeDocument(session());
      value = newShapeRange(sessionPtr(), doc.id(), doc.selection());
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetUiLanguage(LONG* result) override {
    return hostCall(*this, "GetUiLanguage", "", [&] {
      auto& value = out(result);
      const int language = session().app().settings().uiLanguage;
      if (language == 0) throw model::HostError(E_FAIL, "The user-interface language is not known");
      value = language;
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetVersionText(BSTR* result) override {
    return hostCall(*this, "GetVersionText", "",
                    [&] { out(result) = toBstr(session().app().settings().versionText); });
  }

  HRESULT STDMETHODCALLTYPE raw_GetWorkspaceManager(IDispatch** result) override {
    return hostCall(*this, "GetWorkspaceManager", "",
                    [&] { out(result) = newWorkspaceManagerGateway(sessionPtr()); });
  }

  HRESULT STDMETHODCALLTYPE raw_RefreshWindows() override {
    return hostCall(*this, "RefreshWindows", "", [&] { session().app().refreshWindows(); });
  }

  HRESULT STDMETHODCALLTYPE raw_RegisterEventSink(IDispatch* sink, LONG* result) override {
    return hostCall(*this, "RegisterEventSink", logArgs(sink), [&] {
      auto& value = out(result);
      value = session().registerSink(sink);
    });
  }

  HRESULT STDMETHODCALLTYPE raw_SetBatchMode(VARIANT_BOOL batchMode) override {
    return hostCall(*this, "SetBatchMode", logArgs(batchMode),
                    [&] { session().app().setBatchMode(batchMode != 0); });
  }

  HRESULT STDMETHODCALLTYPE raw_SetNotifications(VARIANT_BOOL notify) override {
    return hostCall(*this, "SetNotifications", logArgs(notify),
                    [&] { session().app().setNotifications(notify != 0); });
  }

  HRESULT STDMETHODCALLTYPE raw_UnregisterEventSink(LONG cookie) override {
    return hostCall(*this, "UnregisterEventSink", logArgs(cookie),
                    [&] { session().unregisterSink(cookie); });
  }
};

}  // namespace

HostApplication* newApplication(SessionPtr session) {
  return make<ApplicationObject>(std::move(session));
}
HostWindow* newWindow(SessionPtr session) {
  return make<WindowObject>(std::move(session));
}
IUnknown* newKeepAlive(SessionPtr session) {
  return new KeepAliveObject(std::move(session));
}

}  // namespace hostsim::com
