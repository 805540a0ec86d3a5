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

class ControlObject : public ComObject<HostCommandBarControl> {
 public:
  ControlObject(SessionPtr session, BarId bar, ControlId control)
      : ComObject(std::move(session)), bar_(bar), control_(control) {}
  const char* interfaceName() const override { return "HostCommandBarControl"; }
  std::string logName() const override { return "control " + std::to_string(control_); }

  HRESULT STDMETHODCALLTYPE raw_GetCaption(BSTR* result) override {
    return hostCall(*this, "GetCaption", "", [&] {
      auto& value = out(result);
      value = toBstr(session().app().commandBars().control(bar_, control_).caption);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_SetBitmapIcon(BSTR path) override {
    return hostCall(*this, "SetBitmapIcon", logArgs(path),
                    [&] { session().app().setBitmapIcon(bar_, control_, fromBstr(path)); });
  }
  HRESULT STDMETHODCALLTYPE raw_SetIconFile(BSTR path) override {
    return hostCall(*this, "SetIconFile", logArgs(path),
                    [&] { session().app().setIconFile(bar_, control_, fromBstr(path)); });
  }

 private:
  BarId bar_;
  ControlId control_;
};

class ControlsObject : public ComObject<HostCommandBarControls> {
 public:
  ControlsObject(SessionPtr session, BarId bar) : ComObject(std::move(session)), bar_(bar) {}
  const char* interfaceName() const override { return "HostCommandBarControls"; }

  HRESULT STDMETHODCALLTYPE raw_AddButton(BSTR categoryId, BSTR commandId, LONG index,
                                          VARIANT_BOOL temporary,
                                          HostCommandBarControl** result) override {
    return hostCall(*this, "AddButton", logArgs(categoryId, commandId, index, temporary), [&] {
      auto& value = out(result);
      if (index < 0) throw HostError(E_INVALIDARG, "A button index is not negative");
      const ControlId id =
          session().app().addButton(bar_, fromBstr(categoryId), fromBstr(commandId),
                                    static_cast<std::size_t>(index), temporary != 0);
      value = make<ControlObject>(sessionPtr(), bar_, id);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetCount(LONG* result) override {
    return hostCall(*this, "GetCount", "", [&] {
      auto& value = out(result);
      value = static_cast<LONG>(session().app().commandBars().bar(bar_).controls.size());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetItem(LONG index, HostCommandBarControl** result) override {
    return hostCall(*this, "GetItem", logArgs(index), [&] {
      auto& value = out(result);
      const auto& controls = session().app().commandBars().bar(bar_).controls;
      if (index < 1 || static_cast<std::size_t>(index) > controls.size()) {
        throw HostError(DISP_E_BADINDEX, "No control " + std::to_string(index) +
                                             " (the bar holds " + std::to_string(controls.size()) +
                                             ")");
      }
      value =
          make<ControlObject>(sessionPtr(), bar_, controls[static_cast<std::size_t>(index) - 1].id);
    });
  }

 private:
  BarId bar_;
};

template <class Library>
class BarObject : public ComObject<HostCommandBarT<Library>> {
 public:
  BarObject(SessionPtr session, BarId bar)
      : ComObject<HostCommandBarT<Library>>(std::move(session)), bar_(bar) {}
  const char* interfaceName() const override { return "HostCommandBar"; }
  std::string logName() const override { return "bar " + std::to_string(bar_); }

  HRESULT STDMETHODCALLTYPE raw_Delete() override {
    return hostCall(*this, "Delete", "", [&] { bars().remove(bar_); });
  }
  HRESULT STDMETHODCALLTYPE raw_GetControls(HostCommandBarControls** result) override {
    return hostCall(*this, "GetControls", "", [&] {
      auto& value = out(result);
      bars().bar(bar_);
      value = make<ControlsObject>(this->sessionPtr(), bar_);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetName(BSTR* result) override {
    return hostCall(*this, "GetName", "", [&] {
      auto& value = out(result);
      value = toBstr(bars().bar(bar_).name);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_SetVisible(VARIANT_BOOL visible) override {
    return hostCall(*this, "SetVisible", logArgs(visible),
                    [&] { bars().setVisible(bar_, visible != 0); });
  }

 private:
  model::CommandBarSet& bars() const { return this->session().app().commandBars(); }

  BarId bar_;
};

template <class Library>
class BarsObject : public ComObject<HostCommandBarsT<Library>> {
 public:
  using ComObject<HostCommandBarsT<Library>>::ComObject;
  const char* interfaceName() const override { return "HostCommandBars"; }

  HRESULT STDMETHODCALLTYPE raw_GetCount(LONG* result) override {
    return hostCall(*this, "GetCount", "", [&] {
      auto& value = out(result);
      value = static_cast<LONG>(bars().bars().size());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetItem(VARIANT indexOrName,
                                        HostCommandBarT<Library>** result) override {
    return hostCall(*this, "GetItem", logArgs(indexOrName), [&] {
      auto& value = out(result);
      value = make<BarObject<Library>>(this->sessionPtr(), find(indexOrName));
    });
  }

 private:
  model::CommandBarSet& bars() const { return this->session().app().commandBars(); }

  BarId find(const VARIANT& key) const {
    if (key.vt == VT_BSTR) {
      const std::u16string name = fromBstr(key.bstrVal);
      const auto id = bars().findByName(name);
      if (!id) throw HostError(DISP_E_BADINDEX, "No command bar \"" + model::toUtf8(name) + "\"");
      return *id;
    }
    _variant_t number;
    if (FAILED(VariantChangeType(&number, &key, 0, VT_I4))) {
      throw HostError(DISP_E_TYPEMISMATCH, "A command bar is found by index or by name");
    }
    return bars().at(static_cast<std::size_t>(std::max<LONG>(0, number.lVal))).id;
  }
};

template <class Library>
class WorkspaceManagerObject : public ComObject<HostWorkspaceManagerT<Library>> {
 public:
  using ComObject<HostWorkspaceManagerT<Library>>::ComObject;
  const char* interfaceName() const override { return "HostWorkspaceManager"; }

  HRESULT STDMETHODCALLTYPE raw_ImportWorkspace(BSTR path) override {
    return hostCall(*this, "ImportWorkspace", logArgs(path),
                    [&] { this->session().app().importWorkspace(fromBstr(path)); });
  }
};

// Answers QueryInterface with a new object of the library version asked for.
template <template <class> class Object, template <class> class Interface>
class Gateway : public IDispatch, public ObjectBase {
 public:
  Gateway(SessionPtr session, const char* name) : ObjectBase(std::move(session)), name_(name) {}
  const char* interfaceName() const override { return name_; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (riid == IID_IUnknown || riid == IID_IDispatch) {
      *ppv = static_cast<IDispatch*>(this);
      AddRef();
    } else if (riid == __uuidof(Interface<HostBarsCurrentLibrary>)) {
      *ppv = static_cast<Interface<HostBarsCurrentLibrary>*>(
          make<Object<HostBarsCurrentLibrary>>(sessionPtr()));
    } else if (riid == __uuidof(Interface<HostBarsLegacyLibrary>)) {
      *ppv = static_cast<Interface<HostBarsLegacyLibrary>*>(
          make<Object<HostBarsLegacyLibrary>>(sessionPtr()));
    } else {
      return E_NOINTERFACE;
    }
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return DISP_E_MEMBERNOTFOUND;
  }

 private:
  const char* name_;
  ULONG refs_ = 1;
};

}  // namespace

IDispatch* newCommandBarsGateway(SessionPtr session) {
  return new Gateway<BarsObject, HostCommandBarsT>(std::move(session), "HostCommandBars");
}

IDispatch* newWorkspaceManagerGateway(SessionPtr session) {
  return new Gateway<WorkspaceManagerObject, HostWorkspaceManagerT>(std::move(session),
                                                                    "HostWorkspaceManager");
}

}  // namespace hostsim::com
