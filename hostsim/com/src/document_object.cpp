// HostDocuments, HostDocument and the document's window, view, unit pair, selection facts,
// data fields and attribute sets.
#include "hostsim/com/host_call.h"
#include "hostsim/com/objects.h"
#include "hostsim/model/utf.h"

namespace hostsim::com {

namespace {

using model::HostError;

// A host object that stands for something of one document and fails once it is closed.
template <class Interface>
class DocumentPart : public ComObject<Interface> {
 public:
  // Keeps only the document id, so the document is resolved again on every call rather than
  // cached.
  DocumentPart(SessionPtr session, DocumentId doc)
      : ComObject<Interface>(std::move(session)), doc_(doc) {}

 protected:
  // Because the lookup runs on each call, a document closed after this object was made is noticed
  // on the object's next call.
  model::Document& Doc() const { return this->Session().App().GetDocument(doc_); }
  DocumentId DocId() const { return doc_; }

 private:
  DocumentId doc_;
};

class DocumentsObject : public ComObject<HostDocuments> {
 public:
  using ComObject::ComObject;
  const char* InterfaceName() const override { return "HostDocuments"; }

  HRESULT STDMETHODCALLTYPE raw_GetCount(LONG* result) override {
    return HostOperation(*this, result).Run([&] {
      // Counts the documents the App currently holds, read afresh on each call.
      return static_cast<LONG>(Session().App().DocumentIds().size());
    });
  }
};

// Reports the centre of the document's visible area in document units.
class ViewObject : public DocumentPart<HostView> {
 public:
  using DocumentPart::DocumentPart;
  const char* InterfaceName() const override { return "HostView"; }

  HRESULT STDMETHODCALLTYPE raw_GetCentreX(double* result) override {
    return HostOperation(*this, result).Run([&] {
      // The centre is computed in internal coordinates and then converted with FromInternal, so
      // the answer follows the document's current unit.
      return Doc().FromInternal(Doc().VisibleArea().Centre().x);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetCentreY(double* result) override {
    return HostOperation(*this, result).Run([&] {
      return Doc().FromInternal(Doc().VisibleArea().Centre().y);
    });
  }
};

class DocumentWindowObject : public DocumentPart<HostDocumentWindow> {
 public:
  using DocumentPart::DocumentPart;
  const char* InterfaceName() const override { return "HostDocumentWindow"; }

  HRESULT STDMETHODCALLTYPE raw_GetActiveView(HostView** result) override {
    return HostOperation(*this, result).Run([&] {
      // Doc() is called only for its check, so a closed document fails here instead of handing out
      // a view that would fail later.
      Doc();
      return Make<ViewObject>(SharedSession(), DocId());
    });
  }
};

// Both units are read and written straight through to the document; no Change is opened for them.
class UnitPairObject : public DocumentPart<HostUnitPair> {
 public:
  using DocumentPart::DocumentPart;
  const char* InterfaceName() const override { return "HostUnitPair"; }

  HRESULT STDMETHODCALLTYPE raw_GetFirstUnit(LONG* result) override {
    return HostOperation(*this, result).Run([&] { return Doc().FirstUnit(); });
  }
  HRESULT STDMETHODCALLTYPE raw_GetSecondUnit(LONG* result) override {
    return HostOperation(*this, result).Run([&] { return Doc().SecondUnit(); });
  }
  HRESULT STDMETHODCALLTYPE raw_SetFirstUnit(LONG unit) override {
    return HostOperation(*this, unit).Run([&] { Doc().SetFirstUnit(unit); });
  }
  HRESULT STDMETHODCALLTYPE raw_SetSecondUnit(LONG unit) override {
    return HostOperation(*this, unit).Run([&] { Doc().SetSecondUnit(unit); });
  }
};

class SelectionInfoObject : public DocumentPart<HostSelectionInfo> {
 public:
  using DocumentPart::DocumentPart;
  const char* InterfaceName() const override { return "HostSelectionInfo"; }

  HRESULT STDMETHODCALLTYPE raw_GetCount(LONG* result) override {
    return HostOperation(*this, result).Run([&] {
      // The number of currently selected shapes, counted afresh on each call.
      return static_cast<LONG>(Doc().Selection().size());
    });
  }
};

class DataFieldsObject : public DocumentPart<HostDataFields> {
 public:
  using DocumentPart::DocumentPart;
  const char* InterfaceName() const override { return "HostDataFields"; }

  // Only the name and the format reach the document.
  HRESULT STDMETHODCALLTYPE raw_AddField(BSTR name, BSTR format, VARIANT_BOOL appDefault,
                                         VARIANT_BOOL docDefault,
                                         VARIANT_BOOL summarizeGroup) override {
    return HostOperation(*this, name, format, appDefault, docDefault, summarizeGroup).Run([&] {
      model::Document& d = Doc();
      // The Change lives until the lambda returns, so AddField runs inside a change labelled
      // "AddField".
      model::Document::Change change(d, u"AddField");
      d.AddField(FromBstr(name), FromBstr(format));
    });
  }
  HRESULT STDMETHODCALLTYPE raw_HasField(BSTR name, VARIANT_BOOL* result) override {
    return HostOperation(*this, name, result).Run([&] {
      // The bool is mapped to VARIANT_TRUE (-1) or VARIANT_FALSE (0).
      return Doc().HasField(FromBstr(name)) ? VARIANT_TRUE : VARIANT_FALSE;
    });
  }
};

// With no shape id it stands for the document's default style; with a shape id it stands for that
// shape's fill and outline.
class AttributeSetObject : public DocumentPart<HostAttributeSet> {
 public:
  AttributeSetObject(SessionPtr session, DocumentId doc, std::optional<ShapeId> shape)
      : DocumentPart(std::move(session), doc), shape_(shape) {}
  const char* InterfaceName() const override { return "HostAttributeSet"; }
  std::string LogName() const override {
    return shape_ ? "attributes of shape " + std::to_string(*shape_) : "document attributes";
  }

  // Public so that CopyFrom can read another instance's style; it returns a value that is copied
  // out of the document.
  model::ShapeStyle Style() const {
    if (!shape_) return Doc().DefaultStyle();
    const model::Shape& s = Doc().Content().GetShape(*shape_);
    return {s.fill, s.outline};
  }

  HRESULT STDMETHODCALLTYPE raw_CopyFrom(HostAttributeSet* source) override {
    return HostOperation(*this, source).Run([&] {
      // The cast runs before the null test; a null source then reports E_POINTER, and a set made
      // by some other implementation reports E_INVALIDARG.
      auto* from = dynamic_cast<AttributeSetObject*>(source);
      if (!source) throw HostError(E_POINTER, "The attribute set is null");
      if (!from) throw HostError(E_INVALIDARG, "The attribute set is not one of this host");
      // The source style is captured before anything is written, so copying a set onto itself uses
      // the values it had before the copy.
      const model::ShapeStyle style = from->Style();
      model::Document& d = Doc();
      // For the document set, the default style is replaced in one step, and no Change is opened.
      if (!shape_) {
        d.SetDefaultStyle(style);
        return;
      }
      const model::Shape& s = d.Content().GetShape(*shape_);
      model::Document::Change change(d, u"CopyAttributes");
      model::Shape& target = d.Content().Edit(*shape_);
      // Fill is copied only to shapes whose kind can have a fill; the outline is copied to every
      // target shape.
      if (model::CanHaveFill(s.kind)) target.fill = style.fill;
      target.outline = style.outline;
    });
  }

 private:
  std::optional<ShapeId> shape_;
};

// Each child object it hands out is made from the document id alone and resolves the document
// again by itself.
class DocumentObject : public DocumentPart<HostDocument> {
 public:
  using DocumentPart::DocumentPart;
  const char* InterfaceName() const override { return "HostDocument"; }
  std::string LogName() const override { return "document " + std::to_string(DocId()); }

  HRESULT STDMETHODCALLTYPE raw_BeginActionGroup(BSTR name) override {
    // Begin and end of an action group are passed straight through; pairing them is left to the
    // document.
    return HostOperation(*this, name).Run([&] { Doc().BeginActionGroup(FromBstr(name)); });
  }
  HRESULT STDMETHODCALLTYPE raw_ClearSelection() override {
    return HostOperation(*this).Run([&] { Doc().ClearSelection(); });
  }
  HRESULT STDMETHODCALLTYPE raw_EndActionGroup() override {
    return HostOperation(*this).Run([&] { Doc().EndActionGroup(); });
  }
  HRESULT STDMETHODCALLTYPE raw_GetActiveLayer(HostLayer** result) override {
    return HostOperation(*this, result).Run([&] {
      // The layer object wraps the id of whatever layer is active at this moment; later changes to
      // the active layer do not move it.
      return NewLayer(SharedSession(), DocId(), Doc().ActiveLayer());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetActivePage(HostPage** result) override {
    return HostOperation(*this, result).Run([&] {
      return NewPage(SharedSession(), DocId(), Doc().ActivePage());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetActiveWindow(HostDocumentWindow** result) override {
    return HostOperation(*this, result).Run([&] {
      // The document is checked first, as in the other getters that wrap only the document id.
      Doc();
      return Make<DocumentWindowObject>(SharedSession(), DocId());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetAnchorPoint(LONG* result) override {
    // The anchor point of the interface is the document's reference point.
    return HostOperation(*this, result).Run([&] { return Doc().ReferencePoint(); });
  }
  HRESULT STDMETHODCALLTYPE raw_GetAttributeSet(HostAttributeSet** result) override {
    return HostOperation(*this, result).Run([&] {
      Doc();
      // std::nullopt makes this the document-level attribute set, whose style is the document's
      // default style.
      return Make<AttributeSetObject>(SharedSession(), DocId(), std::nullopt);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetDataFields(HostDataFields** result) override {
    return HostOperation(*this, result).Run([&] {
      Doc();
      return Make<DataFieldsObject>(SharedSession(), DocId());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetPages(HostPages** result) override {
    return HostOperation(*this, result).Run([&] {
      Doc();
      return NewPages(SharedSession(), DocId());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetSelectionInfo(HostSelectionInfo** result) override {
    return HostOperation(*this, result).Run([&] {
      Doc();
      return Make<SelectionInfoObject>(SharedSession(), DocId());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetUnit(LONG* result) override {
    return HostOperation(*this, result).Run([&] { return Doc().Unit(); });
  }
  HRESULT STDMETHODCALLTYPE raw_GetUnitPair(HostUnitPair** result) override {
    return HostOperation(*this, result).Run([&] {
      Doc();
      return Make<UnitPairObject>(SharedSession(), DocId());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_RestoreState(BSTR tag) override {
    // Restore and save are keyed by the tag text; what a tag holds is left to the document.
    return HostOperation(*this, tag).Run([&] { Doc().RestoreState(FromBstr(tag)); });
  }
  HRESULT STDMETHODCALLTYPE raw_SaveState(BSTR tag) override {
    return HostOperation(*this, tag).Run([&] { Doc().SaveState(FromBstr(tag)); });
  }
  HRESULT STDMETHODCALLTYPE raw_SetAnchorPoint(LONG referencePoint) override {
    return HostOperation(*this, referencePoint).Run([&] {
      Doc().SetReferencePoint(referencePoint);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_SetDocumentNotifications(VARIANT_BOOL notify) override {
    // Any nonzero VARIANT_BOOL turns notifications on.
    return HostOperation(*this, notify).Run([&] { Doc().SetNotifications(notify != 0); });
  }
  HRESULT STDMETHODCALLTYPE raw_SetUnit(LONG unit) override {
    return HostOperation(*this, unit).Run([&] { Doc().SetUnit(unit); });
  }
};

}  // namespace

// Factory functions through which the other host objects create these private classes.
HostDocuments* NewDocuments(SessionPtr session) {
  return Make<DocumentsObject>(std::move(session));
}
HostDocument* NewDocument(SessionPtr session, DocumentId doc) {
  return Make<DocumentObject>(std::move(session), doc);
}
HostAttributeSet* NewAttributeSet(SessionPtr session, DocumentId doc,
                                  std::optional<ShapeId> shape) {
  return Make<AttributeSetObject>(std::move(session), doc, shape);
}

}  // namespace hostsim::com
