// HostApplication, HostWindow and the keep-alive object.
#include "hostsim/com/host_call.h"
#include "hostsim/com/objects.h"

namespace hostsim::com {

namespace {

using model::HostError;

// Operations that cannot proceed without a document use this and fail with E_FAIL, while
// GetActiveDocument and GetActiveShape return null instead.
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
    return HostOperation(*this, result).Run([&] { return Session().MainWindowHandle(); });
  }
};

// A bare IUnknown outside ComObject, so it does not count as a host object; it is counted in the
// session's KeepAliveCount from construction until the last Release.
class KeepAliveObject final : public IUnknown {
 public:
  explicit KeepAliveObject(SessionPtr session) : session_(std::move(session)) {
    session_->KeepAliveChanged(1);
  }
  ~KeepAliveObject() { session_->KeepAliveChanged(-1); }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    // Any interface other than IUnknown is refused, and the out-pointer is cleared.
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
  // Starts at one for the reference that GetKeepAliveObject hands out.
  ULONG refs_ = 1;
};

class ApplicationObject : public ComObject<HostApplication> {
 public:
  using ComObject::ComObject;
  const char* InterfaceName() const override { return "HostApplication"; }

  HRESULT STDMETHODCALLTYPE raw_AddCommand(BSTR commandId, BSTR caption, BSTR tooltip,
                                           VARIANT_BOOL* result) override {
    // The three texts are logged as arguments and only the result pointer is checked; VARIANT_TRUE
    // is returned whenever AddCommand does not throw.
    return HostOperation(*this, commandId, caption, tooltip, result).Run([&] {
      Session().App().AddCommand({FromBstr(commandId), FromBstr(caption), FromBstr(tooltip)});
      return VARIANT_TRUE;
    });
  }

  HRESULT STDMETHODCALLTYPE raw_CreateCmykColour(LONG c, LONG m, LONG y, LONG k,
                                                 HostColour** result) override {
    return HostOperation(*this, c, m, y, k, result).Run([&] {
      return NewColour(SharedSession(), model::Colour::Cmyk(c, m, y, k));
    });
  }

  HRESULT STDMETHODCALLTYPE raw_CreateDocument(HostDocument** result) override {
    return HostOperation(*this, result).Run([&] {
      // The model document is created first and wrapped by its id; the wrapper holds no reference
      // to it.
      return NewDocument(SharedSession(), Session().App().CreateDocument().Id());
    });
  }

  HRESULT STDMETHODCALLTYPE raw_CreateRgbColour(LONG r, LONG g, LONG b,
                                                HostColour** result) override {
    return HostOperation(*this, r, g, b, result).Run([&] {
      return NewColour(SharedSession(), model::Colour::Rgb(r, g, b));
    });
  }

  HRESULT STDMETHODCALLTYPE raw_CreateShapeRange(HostShapeRange** result) override {
    return HostOperation(*this, result).Run([&] {
      // A new range belongs to no document and starts empty.
      return NewShapeRange(SharedSession(), std::nullopt, {});
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetActiveDocument(HostDocument** result) override {
    return HostOperation(*this, result).Run([&] {
      model::Document* doc = Session().App().ActiveDocument();
      // With no document open, the call succeeds with a null result rather than failing.
      return doc ? NewDocument(SharedSession(), doc->Id()) : nullptr;
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetActiveLayer(HostLayer** result) override {
    return HostOperation(*this, result).Run([&] {
      model::Document& doc = ActiveDocument(Session());
      return NewLayer(SharedSession(), doc.Id(), doc.ActiveLayer());
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetActivePage(HostPage** result) override {
    return HostOperation(*this, result).Run([&] {
      model::Document& doc = ActiveDocument(Session());
      return NewPage(SharedSession(), doc.Id(), doc.ActivePage());
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetActiveShape(HostShape** result) override {
    return HostOperation(*this, result).Run([&] {
      model::Document* doc = Session().App().ActiveDocument();
      // A null result with S_OK covers both no document and a document with no active shape.
      const auto shape = doc ? doc->ActiveShape() : std::nullopt;
      return shape ? NewShape(SharedSession(), doc->Id(), *shape) : nullptr;
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetApplication(HostApplication** result) override {
    return HostOperation(*this, result).Run([&] {
      // The extra reference belongs to the caller, so the object is not deleted when the caller
      // releases its copy.
      AddRef();
      return this;
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetCommandBars(IDispatch** result) override {
    return HostOperation(*this, result).Run([&] { return NewCommandBarsGateway(SharedSession()); });
  }

  HRESULT STDMETHODCALLTYPE raw_GetDocuments(HostDocuments** result) override {
    return HostOperation(*this, result).Run([&] { return NewDocuments(SharedSession()); });
  }

  HRESULT STDMETHODCALLTYPE raw_GetKeepAliveObject(IUnknown** result) override {
    // Built with new, like Make, so it also starts with one reference; the session's keep-alive
    // count rises here.
    return HostOperation(*this, result).Run([&] { return new KeepAliveObject(SharedSession()); });
  }

  HRESULT STDMETHODCALLTYPE raw_GetMainWindow(HostWindow** result) override {
    return HostOperation(*this, result).Run([&] { return Make<WindowObject>(SharedSession()); });
  }

  HRESULT STDMETHODCALLTYPE raw_GetMajorVersion(LONG* result) override {
    return HostOperation(*this, result).Run([&] {
      return Session().App().Settings().majorVersion;
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetProgramFolder(BSTR* result) override {
    return HostOperation(*this, result).Run([&] {
      return ToBstr(Session().App().Settings().programFolder);
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetSelection(HostShape** result) override {
    return HostOperation(*this, result).Run([&] {
      return NewSelectionShape(SharedSession(), ActiveDocument(Session()).Id());
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetSelectionRange(HostShapeRange** result) override {
    return HostOperation(*this, result).Run([&] {
      model::Document& doc = ActiveDocument(Session());
      return NewShapeRange(SharedSession(), doc.Id(), doc.Selection());
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetUiLanguage(LONG* result) override {
    return HostOperation(*this, result).Run([&] {
      const int language = Session().App().Settings().uiLanguage;
      // A language of 0 in the settings counts as unknown, and the call fails with E_FAIL instead
      // of returning 0.
      if (language == 0) throw model::HostError(E_FAIL, "The user-interface language is not known");
      return language;
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetVersionText(BSTR* result) override {
    return HostOperation(*this, result).Run([&] {
      return ToBstr(Session().App().Settings().versionText);
    });
  }

  HRESULT STDMETHODCALLTYPE raw_GetWorkspaceManager(IDispatch** result) override {
    return HostOperation(*this, result).Run([&] {
      return NewWorkspaceManagerGateway(SharedSession());
    });
  }

  HRESULT STDMETHODCALLTYPE raw_RefreshWindows() override {
    // With no parameters, the call is logged as "HostApplication.RefreshWindows()".
    return HostOperation(*this).Run([&] { Session().App().RefreshWindows(); });
  }

  HRESULT STDMETHODCALLTYPE raw_RegisterEventSink(IDispatch* sink, LONG* result) override {
    // The sink is an interface pointer, so it is logged as an argument and not checked as an
    // out-parameter; the result is the new cookie, starting at 1.
    return HostOperation(*this, sink, result).Run([&] { return Session().RegisterSink(sink); });
  }

  HRESULT STDMETHODCALLTYPE raw_SetBatchMode(VARIANT_BOOL batchMode) override {
    return HostOperation(*this, batchMode).Run([&] {
      // Any nonzero value counts as true, not only VARIANT_TRUE (-1).
      Session().App().SetBatchMode(batchMode != 0);
    });
  }

  HRESULT STDMETHODCALLTYPE raw_SetNotifications(VARIANT_BOOL notify) override {
    return HostOperation(*this, notify).Run([&] { Session().App().SetNotifications(notify != 0); });
  }

  HRESULT STDMETHODCALLTYPE raw_UnregisterEventSink(LONG cookie) override {
    // An unknown cookie makes UnregisterSink throw HostError, so the call is logged as failed and
    // returns that error's code.
    return HostOperation(*this, cookie).Run([&] { Session().UnregisterSink(cookie); });
  }
};

}  // namespace

// The application object holds one reference, owned by the caller, and keeps the session alive
// through its shared pointer.
HostApplication* NewApplication(SessionPtr session) {
  return Make<ApplicationObject>(std::move(session));
}

}  // namespace hostsim::com
