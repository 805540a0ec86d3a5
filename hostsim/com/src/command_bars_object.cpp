// The command-bar library: the workspace manager, the bars, their controls. Both versions of
// the library are served by the same objects; a gateway hands out the version asked for.
#include "hostsim/com/host_call.h"
#include "hostsim/com/objects.h"
#include "hostsim/model/utf.h"

namespace hostsim::com {

namespace {

using model::BarId;
using model::ControlId;
using model::HostError;

// Stores only the bar and control ids, so every call looks the control up again in the session's
// command bar set, and the object keeps pointing at the same control even if other controls are
// added or moved around it.
class ControlObject : public ComObject<HostCommandBarControl> {
 public:
  ControlObject(SessionPtr session, BarId bar, ControlId control)
      : ComObject(std::move(session)), bar_(bar), control_(control) {}
  const char* InterfaceName() const override { return "HostCommandBarControl"; }
  std::string LogName() const override { return "control " + std::to_string(control_); }

  HRESULT STDMETHODCALLTYPE raw_GetCaption(BSTR* result) override {
    return HostOperation(*this, result).Run([&] {
      // The caption is copied into a newly allocated BSTR; ToBstr throws a HostError with
      // E_OUTOFMEMORY if that allocation fails.
      return ToBstr(Session().App().CommandBars().Control(bar_, control_).caption);
    });
  }
  // SetBitmapIcon and SetIconFile differ only in which App call they reach; a null path arrives
  // there as an empty string, because FromBstr maps null to empty.
  HRESULT STDMETHODCALLTYPE raw_SetBitmapIcon(BSTR path) override {
    return HostOperation(*this, path).Run([&] {
      Session().App().SetBitmapIcon(bar_, control_, FromBstr(path));
    });
  }
  HRESULT STDMETHODCALLTYPE raw_SetIconFile(BSTR path) override {
    return HostOperation(*this, path).Run([&] {
      Session().App().SetIconFile(bar_, control_, FromBstr(path));
    });
  }

 private:
  BarId bar_;
  ControlId control_;
};

// Represents the control list of one bar, held by bar id, so the count and the items are read from
// the live bar on each call.
class ControlsObject : public ComObject<HostCommandBarControls> {
 public:
  ControlsObject(SessionPtr session, BarId bar) : ComObject(std::move(session)), bar_(bar) {}
  const char* InterfaceName() const override { return "HostCommandBarControls"; }

  HRESULT STDMETHODCALLTYPE raw_AddButton(BSTR categoryId, BSTR commandId, LONG index,
                                          VARIANT_BOOL temporary,
                                          HostCommandBarControl** result) override {
    return HostOperation(*this, categoryId, commandId, index, temporary, result).Run([&] {
      // The check must come before the cast below: a negative LONG such as -1 would otherwise turn
      // into a huge size_t position.
      if (index < 0) throw HostError(E_INVALIDARG, "A button index is not negative");
      const ControlId id =
          Session().App().AddButton(bar_, FromBstr(categoryId), FromBstr(commandId),
                                    static_cast<std::size_t>(index), temporary != 0);
      // The returned object wraps the control id that App.AddButton hands back, not the requested
      // index.
      return Make<ControlObject>(SharedSession(), bar_, id);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetCount(LONG* result) override {
    return HostOperation(*this, result).Run([&] {
      return static_cast<LONG>(Session().App().CommandBars().Bar(bar_).controls.size());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetItem(LONG index, HostCommandBarControl** result) override {
    return HostOperation(*this, index, result).Run([&] {
      const auto& controls = Session().App().CommandBars().Bar(bar_).controls;
      // Items are numbered from 1: on a bar with 2 controls, index 1 and 2 succeed, while 0 or 3
      // fail with "No control 3 (the bar holds 2)".
      if (index < 1 || static_cast<std::size_t>(index) > controls.size()) {
        throw HostError(DISP_E_BADINDEX, "No control " + std::to_string(index) +
                                             " (the bar holds " + std::to_string(controls.size()) +
                                             ")");
      }
      // Index 1 maps to controls[0]; the new object keeps that control's id, so it stays with the
      // control if its position later changes.
      return Make<ControlObject>(SharedSession(), bar_,
                                 controls[static_cast<std::size_t>(index) - 1].id);
    });
  }

 private:
  BarId bar_;
};

// One template serves both library versions; only the interface type differs, and InterfaceName
// reports the same name for both.
template <class Library>
class BarObject : public ComObject<HostCommandBarT<Library>> {
 public:
  BarObject(SessionPtr session, BarId bar)
      : ComObject<HostCommandBarT<Library>>(std::move(session)), bar_(bar) {}
  const char* InterfaceName() const override { return "HostCommandBar"; }
  std::string LogName() const override { return "bar " + std::to_string(bar_); }

  HRESULT STDMETHODCALLTYPE raw_Delete() override {
    // The bar is removed from the shared set by id; other objects that still hold this id will
    // then fail their lookups.
    return HostOperation(*this).Run([&] { Bars().Remove(bar_); });
  }
  HRESULT STDMETHODCALLTYPE raw_GetControls(HostCommandBarControls** result) override {
    return HostOperation(*this, result).Run([&] {
      // The lookup's result is discarded; it is made only so that a bar that no longer exists is
      // caught here, before a controls object is handed out.
      Bars().Bar(bar_);
      return Make<ControlsObject>(this->SharedSession(), bar_);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetName(BSTR* result) override {
    return HostOperation(*this, result).Run([&] { return ToBstr(Bars().Bar(bar_).name); });
  }
  HRESULT STDMETHODCALLTYPE raw_SetVisible(VARIANT_BOOL visible) override {
    return HostOperation(*this, visible).Run([&] { Bars().SetVisible(bar_, visible != 0); });
  }

 private:
  model::CommandBarSet& Bars() const { return this->Session().App().CommandBars(); }

  BarId bar_;
};

// The bar collection for one library version; each bar it returns is a new BarObject of the same
// version.
template <class Library>
class BarsObject : public ComObject<HostCommandBarsT<Library>> {
 public:
  using ComObject<HostCommandBarsT<Library>>::ComObject;
  const char* InterfaceName() const override { return "HostCommandBars"; }

  HRESULT STDMETHODCALLTYPE raw_GetCount(LONG* result) override {
    return HostOperation(*this, result).Run([&] {
      return static_cast<LONG>(Bars().Bars().size());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetItem(VARIANT indexOrName,
                                        HostCommandBarT<Library>** result) override {
    return HostOperation(*this, indexOrName, result).Run([&] {
      return Make<BarObject<Library>>(this->SharedSession(), Find(indexOrName));
    });
  }

 private:
  model::CommandBarSet& Bars() const { return this->Session().App().CommandBars(); }

  // A BSTR key is looked up by bar name. Any other variant is converted to a 32-bit integer and
  // used as a position; if conversion fails, the call fails with DISP_E_TYPEMISMATCH.
  BarId Find(const VARIANT& key) const {
    if (key.vt == VT_BSTR) {
      const std::u16string name = FromBstr(key.bstrVal);
      const auto id = Bars().FindByName(name);
      // A name that is not found fails with DISP_E_BADINDEX, and the message quotes the name
      // converted to UTF-8.
      if (!id) throw HostError(DISP_E_BADINDEX, "No command bar \"" + model::ToUtf8(name) + "\"");
      return *id;
    }
    _variant_t number;
    // VariantChangeType lets a VT_I2 3 or a VT_R8 3.0 both arrive as lVal 3.
    if (FAILED(VariantChangeType(&number, &key, 0, VT_I4))) {
      throw HostError(DISP_E_TYPEMISMATCH, "A command bar is found by index or by name");
    }
    // Negative numbers are clamped to 0 before the cast, so -5 reaches At as 0, while 2 reaches At
    // as 2; At's answer decides the bar.
    return Bars().At(static_cast<std::size_t>(std::max<LONG>(0, number.lVal))).id;
  }
};

// Forwards a workspace import path to the App for either library version.
template <class Library>
class WorkspaceManagerObject : public ComObject<HostWorkspaceManagerT<Library>> {
 public:
  using ComObject<HostWorkspaceManagerT<Library>>::ComObject;
  const char* InterfaceName() const override { return "HostWorkspaceManager"; }

  HRESULT STDMETHODCALLTYPE raw_ImportWorkspace(BSTR path) override {
    return HostOperation(*this, path).Run([&] {
      this->Session().App().ImportWorkspace(FromBstr(path));
    });
  }
};

// Answers QueryInterface with a new object of the library version asked for.
template <template <class> class Object, template <class> class Interface>
class Gateway : public ComObject<IDispatch> {
 public:
  Gateway(SessionPtr session, const char* name) : ComObject(std::move(session)), name_(name) {}
  const char* InterfaceName() const override { return name_; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    // Each successful query hands out a newly made object of the requested version rather than the
    // gateway itself, so repeated queries give distinct objects.
    if (riid == __uuidof(Interface<HostBarsCurrentLibrary>)) {
      *ppv = static_cast<Interface<HostBarsCurrentLibrary>*>(
          Make<Object<HostBarsCurrentLibrary>>(SharedSession()));
      return S_OK;
    }
    if (riid == __uuidof(Interface<HostBarsLegacyLibrary>)) {
      *ppv = static_cast<Interface<HostBarsLegacyLibrary>*>(
          Make<Object<HostBarsLegacyLibrary>>(SharedSession()));
      return S_OK;
    }
    // Any other IID, IDispatch included, is answered by the gateway's own base implementation.
    return ComObject::QueryInterface(riid, ppv);
  }

 private:
  // Only the pointer is kept; both factories below pass string literals.
  const char* name_;
};

}  // namespace

// The returned gateway answers for the HostCommandBars interface of either library version through
// QueryInterface.
IDispatch* NewCommandBarsGateway(SessionPtr session) {
  return new Gateway<BarsObject, HostCommandBarsT>(std::move(session), "HostCommandBars");
}

IDispatch* NewWorkspaceManagerGateway(SessionPtr session) {
  return new Gateway<WorkspaceManagerObject, HostWorkspaceManagerT>(std::move(session),
                                                                    "HostWorkspaceManager");
}

}  // namespace hostsim::com
