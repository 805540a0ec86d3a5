/*
 * Builds chains of proxies around the simulated host's COM objects so that tests can make one page
 * fail, keep searches out of groups, or run a hook just before the undo group closes.
 * ApplicationProxy wraps the active document in a DocumentProxy. That proxy wraps the pages
 * collection and the active page, and PagesProxy wraps each page it hands out in a PageProxy. A
 * shallow PageProxy wraps its shape collection in a ShapesProxy. Each proxy gets a copy of the one
 * Trouble value given to the application proxy.
 */
#include "failing_page.h"

#include <com_testing/dispatch_object.h>
#include <hostsim_testing/forwarding_application.h>

#include <functional>
#include <utility>

namespace {

// A forwarding object, which holds its own reference to `inner`.
template <class Interface>
class Forwarder : public com_testing::DispatchObject<Interface> {
 public:
  // The com pointer takes its own reference to `inner`, so the caller may then release its own
  // reference, as Wrap does.
  explicit Forwarder(Interface* inner) : inner_(inner) {}

 protected:
  Interface* Inner() const { return inner_; }

 private:
  // This reference is released only when the forwarder is destroyed, so the wrapped host object
  // lives as long as the proxy.
  _com_ptr_t<_com_IIID<Interface, &__uuidof(Interface)>> inner_;
};

// Puts a wrapper in place of the object an inner call gave, when it gave one.
template <class Wrapper, class Interface, class... Extra>
HRESULT Wrap(HRESULT hr, Interface** result, Extra... extra) {
  // The wrapper is built while the host's returned reference is still held, and that reference is
  // released afterwards; the wrapper's com pointer keeps one of its own. A failed call, a null
  // out-parameter or a null result passes through unchanged with its HRESULT.
  if (SUCCEEDED(hr) && result && *result) {
    Interface* inner = *result;
    *result = new Wrapper(inner, extra...);
    inner->Release();
  }
  return hr;
}

// What the proxies change: the 1-based page whose shapes cannot be had (0: none), and
// whether the pages' searches stay out of groups.
struct Trouble {
  // Compared with the index a caller passes to Pages.GetItem, so it matches only when callers
  // count from 1. With 0, no 1-based index matches.
  LONG failingPage = 0;
  bool shallowSearches = false;
  // When empty, nothing runs before the group closes.
  std::function<void()> beforeGroupEnds;  // runs as the undo group is about to be closed
};

class ShapesProxy final : public Forwarder<HostShapes> {
 public:
  explicit ShapesProxy(HostShapes* inner) : Forwarder(inner) {}
  // Ignores the caller's third argument and always passes VARIANT_FALSE, so the inner search never
  // looks into groups whatever was asked.
  HRESULT STDMETHODCALLTYPE raw_FindShapes(BSTR name, LONG type, VARIANT_BOOL, BSTR query,
                                           HostShapeRange** r) override {
    return Inner()->raw_FindShapes(name, type, VARIANT_FALSE, query, r);
  }
  // The other ways of getting shapes go through unchanged, so only FindShapes is shallow.
  HRESULT STDMETHODCALLTYPE raw_GetAll(HostShapeRange** r) override {
    return Inner()->raw_GetAll(r);
  }
  HRESULT STDMETHODCALLTYPE raw_GetCount(LONG* r) override { return Inner()->raw_GetCount(r); }
  HRESULT STDMETHODCALLTYPE raw_GetItem(LONG index, HostShape** r) override {
    return Inner()->raw_GetItem(index, r);
  }
};

class PageProxy final : public Forwarder<HostPage> {
 public:
  PageProxy(HostPage* inner, bool failing, bool shallow)
      : Forwarder(inner), failing_(failing), shallow_(shallow) {}
  HRESULT STDMETHODCALLTYPE raw_Activate() override { return Inner()->raw_Activate(); }
  HRESULT STDMETHODCALLTYPE raw_GetIndex(LONG* r) override { return Inner()->raw_GetIndex(r); }
  // A failing page returns E_FAIL without touching the inner page, so `*r` is left as the caller
  // set it. Otherwise the collection is wrapped only when searches are shallow.
  HRESULT STDMETHODCALLTYPE raw_GetShapes(HostShapes** r) override {
    if (failing_) return E_FAIL;
    const HRESULT hr = Inner()->raw_GetShapes(r);
    return shallow_ ? Wrap<ShapesProxy>(hr, r) : hr;
  }

 private:
  bool failing_;
  bool shallow_;
};

class PagesProxy final : public Forwarder<HostPages> {
 public:
  PagesProxy(HostPages* inner, Trouble trouble) : Forwarder(inner), trouble_(trouble) {}
  HRESULT STDMETHODCALLTYPE raw_GetCount(LONG* r) override { return Inner()->raw_GetCount(r); }
  HRESULT STDMETHODCALLTYPE raw_GetItem(LONG index, HostPage** r) override {
    // Decides whether the page fails when it is fetched, by comparing the requested index with
    // failingPage. For example, GetItem(2) with failingPage 2 gives a page whose GetShapes fails.
    return Wrap<PageProxy>(Inner()->raw_GetItem(index, r), r, index == trouble_.failingPage,
                           trouble_.shallowSearches);
  }

 private:
  Trouble trouble_;
};

class DocumentProxy final : public Forwarder<HostDocument> {
 public:
  DocumentProxy(HostDocument* inner, Trouble trouble) : Forwarder(inner), trouble_(trouble) {}
  HRESULT STDMETHODCALLTYPE raw_BeginActionGroup(BSTR n) override {
    return Inner()->raw_BeginActionGroup(n);
  }
  HRESULT STDMETHODCALLTYPE raw_ClearSelection() override { return Inner()->raw_ClearSelection(); }
  // The watcher runs before the call is forwarded, so it sees the group still open. It runs even
  // when the inner close then fails.
  HRESULT STDMETHODCALLTYPE raw_EndActionGroup() override {
    if (trouble_.beforeGroupEnds) trouble_.beforeGroupEnds();
    return Inner()->raw_EndActionGroup();
  }
  HRESULT STDMETHODCALLTYPE raw_GetActiveLayer(HostLayer** r) override {
    return Inner()->raw_GetActiveLayer(r);
  }
  // The active page is always built with failing set to false, even when its index equals
  // failingPage; only pages fetched through GetPages can fail.
  HRESULT STDMETHODCALLTYPE raw_GetActivePage(HostPage** r) override {
    return Wrap<PageProxy>(Inner()->raw_GetActivePage(r), r, false, trouble_.shallowSearches);
  }
  HRESULT STDMETHODCALLTYPE raw_GetActiveWindow(HostDocumentWindow** r) override {
    return Inner()->raw_GetActiveWindow(r);
  }
  HRESULT STDMETHODCALLTYPE raw_GetAnchorPoint(LONG* r) override {
    return Inner()->raw_GetAnchorPoint(r);
  }
  HRESULT STDMETHODCALLTYPE raw_GetAttributeSet(HostAttributeSet** r) override {
    return Inner()->raw_GetAttributeSet(r);
  }
  HRESULT STDMETHODCALLTYPE raw_GetDataFields(HostDataFields** r) override {
    return Inner()->raw_GetDataFields(r);
  }
  // The pages proxy gets the whole Trouble so that each page it hands out can be checked against
  // failingPage and the shallow flag.
  HRESULT STDMETHODCALLTYPE raw_GetPages(HostPages** r) override {
    return Wrap<PagesProxy>(Inner()->raw_GetPages(r), r, trouble_);
  }
  HRESULT STDMETHODCALLTYPE raw_GetSelectionInfo(HostSelectionInfo** r) override {
    return Inner()->raw_GetSelectionInfo(r);
  }
  HRESULT STDMETHODCALLTYPE raw_GetUnit(LONG* r) override { return Inner()->raw_GetUnit(r); }
  HRESULT STDMETHODCALLTYPE raw_GetUnitPair(HostUnitPair** r) override {
    return Inner()->raw_GetUnitPair(r);
  }
  HRESULT STDMETHODCALLTYPE raw_RestoreState(BSTR t) override {
    return Inner()->raw_RestoreState(t);
  }
  HRESULT STDMETHODCALLTYPE raw_SaveState(BSTR t) override { return Inner()->raw_SaveState(t); }
  HRESULT STDMETHODCALLTYPE raw_SetAnchorPoint(LONG p) override {
    return Inner()->raw_SetAnchorPoint(p);
  }
  HRESULT STDMETHODCALLTYPE raw_SetDocumentNotifications(VARIANT_BOOL n) override {
    return Inner()->raw_SetDocumentNotifications(n);
  }
  HRESULT STDMETHODCALLTYPE raw_SetUnit(LONG u) override { return Inner()->raw_SetUnit(u); }

 private:
  Trouble trouble_;
};

class ApplicationProxy final : public hostsim_testing::ForwardingApplication {
 public:
  ApplicationProxy(HostApplication* inner, Trouble trouble)
      : ForwardingApplication(HostApplicationPtr(inner)), trouble_(trouble) {}
  // This is the only application call that is intercepted; the rest are left to
  // ForwardingApplication.
  HRESULT STDMETHODCALLTYPE raw_GetActiveDocument(HostDocument** r) override {
    return Wrap<DocumentProxy>(Inner()->raw_GetActiveDocument(r), r, trouble_);
  }

 private:
  Trouble trouble_;
};

}  // namespace

// Passing false makes the com pointer adopt the new proxy's initial reference instead of adding
// another.
HostApplicationPtr WithFailingPage(HostApplication* inner, LONG failingPage) {
  return HostApplicationPtr(new ApplicationProxy(inner, Trouble{failingPage, false, {}}), false);
}

// Sets no failing page and turns on shallow searches.
HostApplicationPtr WithShallowPageSearches(HostApplication* inner) {
  return HostApplicationPtr(new ApplicationProxy(inner, Trouble{0, true, {}}), false);
}

// The watcher is moved into the Trouble, which is then copied into every proxy down the chain.
HostApplicationPtr WatchingGroupEnds(HostApplication* inner, std::function<void()> watcher) {
  return HostApplicationPtr(new ApplicationProxy(inner, Trouble{0, false, std::move(watcher)}),
                            false);
}
