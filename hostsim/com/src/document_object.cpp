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
  DocumentPart(SessionPtr session, DocumentId doc)
      : ComObject<Interface>(std::move(session)), doc_(doc) {}

 protected:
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
    return HostCall(*this, "GetCount", "",
                    [&] { Out(result) = static_cast<LONG>(Session().App().DocumentIds().size()); });
  }
};

class ViewObject : public DocumentPart<HostView> {
 public:
  using DocumentPart::DocumentPart;
  const char* InterfaceName() const override { return "HostView"; }

  HRESULT STDMETHODCALLTYPE raw_GetCentreX(double* result) override {
    return HostCall(*this, "GetCentreX", "", [&] {
      auto& value = Out(result);
      value = Doc().FromInternal(Doc().VisibleArea().Centre().x);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetCentreY(double* result) override {
    return HostCall(*this, "GetCentreY", "", [&] {
      auto& value = Out(result);
      value = Doc().FromInternal(Doc().VisibleArea().Centre().y);
    });
  }
};

class DocumentWindowObject : public DocumentPart<HostDocumentWindow> {
 public:
  using DocumentPart::DocumentPart;
  const char* InterfaceName() const override { return "HostDocumentWindow"; }

  HRESULT STDMETHODCALLTYPE raw_GetActiveView(HostView** result) override {
    return HostCall(*this, "GetActiveView", "", [&] {
      auto& value = Out(result);
      Doc();
      value = Make<ViewObject>(SharedSession(), DocId());
    });
  }
};

class UnitPairObject : public DocumentPart<HostUnitPair> {
 public:
  using DocumentPart::DocumentPart;
  const char* InterfaceName() const override { return "HostUnitPair"; }

  HRESULT STDMETHODCALLTYPE raw_GetFirstUnit(LONG* result) override {
    return HostCall(*this, "GetFirstUnit", "", [&] {
      auto& value = Out(result);
      value = Doc().FirstUnit();
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetSecondUnit(LONG* result) override {
    return HostCall(*this, "GetSecondUnit", "", [&] {
      auto& value = Out(result);
      value = Doc().SecondUnit();
    });
  }
  HRESULT STDMETHODCALLTYPE raw_SetFirstUnit(LONG unit) override {
    return HostCall(*this, "SetFirstUnit", LogArgs(unit), [&] { Doc().SetFirstUnit(unit); });
  }
  HRESULT STDMETHODCALLTYPE raw_SetSecondUnit(LONG unit) override {
    return HostCall(*this, "SetSecondUnit", LogArgs(unit), [&] { Doc().SetSecondUnit(unit); });
  }
};

class SelectionInfoObject : public DocumentPart<HostSelectionInfo> {
 public:
  using DocumentPart::DocumentPart;
  const char* InterfaceName() const override { return "HostSelectionInfo"; }

  HRESULT STDMETHODCALLTYPE raw_GetCount(LONG* result) override {
    return HostCall(*this, "GetCount", "", [&] {
      auto& value = Out(result);
      value = static_cast<LONG>(Doc().Selection().size());
    });
  }
};

class DataFieldsObject : public DocumentPart<HostDataFields> {
 public:
  using DocumentPart::DocumentPart;
  const char* InterfaceName() const override { return "HostDataFields"; }

  HRESULT STDMETHODCALLTYPE raw_AddField(BSTR name, BSTR format, VARIANT_BOOL appDefault,
                                         VARIANT_BOOL docDefault,
                                         VARIANT_BOOL summarizeGroup) override {
    return HostCall(*this, "AddField",
                    LogArgs(name, format, appDefault, docDefault, summarizeGroup), [&] {
                      model::Document& d = Doc();
                      model::Document::Change change(d, u"AddField");
                      d.AddField(FromBstr(name), FromBstr(format));
                    });
  }
  HRESULT STDMETHODCALLTYPE raw_HasField(BSTR name, VARIANT_BOOL* result) override {
    return HostCall(*this, "HasField", LogArgs(name), [&] {
      auto& value = Out(result);
      value = Doc().HasField(FromBstr(name)) ? VARIANT_TRUE : VARIANT_FALSE;
    });
  }
};

class AttributeSetObject : public DocumentPart<HostAttributeSet> {
 public:
  AttributeSetObject(SessionPtr session, DocumentId doc, std::optional<ShapeId> shape)
      : DocumentPart(std::move(session), doc), shape_(shape) {}
  const char* InterfaceName() const override { return "HostAttributeSet"; }
  std::string LogName() const override {
    return shape_ ? "attributes of shape " + std::to_string(*shape_) : "document attributes";
  }

  model::ShapeStyle Style() const {
    if (!shape_) return Doc().DefaultStyle();
    const model::Shape& s = Doc().Content().GetShape(*shape_);
    return {s.fill, s.outline};
  }

  HRESULT STDMETHODCALLTYPE raw_CopyFrom(HostAttributeSet* source) override {
    return HostCall(*this, "CopyFrom", LogArgs(source), [&] {
      auto* from = dynamic_cast<AttributeSetObject*>(source);
      if (!source) throw HostError(E_POINTER, "The attribute set is null");
      if (!from) throw HostError(E_INVALIDARG, "The attribute set is not one of this host");
      const model::ShapeStyle style = from->Style();
      model::Document& d = Doc();
      if (!shape_) {
        d.SetDefaultStyle(style);
        return;
      }
      const model::Shape& s = d.Content().GetShape(*shape_);
      model::Document::Change change(d, u"CopyAttributes");
      model::Shape& target = d.Content().Edit(*shape_);
      if (model::CanHaveFill(s.kind)) target.fill = style.fill;
      target.outline = style.outline;
    });
  }

 private:
  std::optional<ShapeId> shape_;
};

class DocumentObject : public DocumentPart<HostDocument> {
 public:
  using DocumentPart::DocumentPart;
  const char* InterfaceName() const override { return "HostDocument"; }
  std::string LogName() const override { return "document " + std::to_string(DocId()); }

  HRESULT STDMETHODCALLTYPE raw_BeginActionGroup(BSTR name) override {
    return HostCall(*this, "BeginActionGroup", LogArgs(name),
                    [&] { Doc().BeginActionGroup(FromBstr(name)); });
  }
  HRESULT STDMETHODCALLTYPE raw_ClearSelection() override {
    return HostCall(*this, "ClearSelection", "", [&] { Doc().ClearSelection(); });
  }
  HRESULT STDMETHODCALLTYPE raw_EndActionGroup() override {
    return HostCall(*this, "EndActionGroup", "", [&] { Doc().EndActionGroup(); });
  }
  HRESULT STDMETHODCALLTYPE raw_GetActiveLayer(HostLayer** result) override {
    return HostCall(*this, "GetActiveLayer", "", [&] {
      auto& value = Out(result);
      value = NewLayer(SharedSession(), DocId(), Doc().ActiveLayer());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetActivePage(HostPage** result) override {
    return HostCall(*this, "GetActivePage", "", [&] {
      auto& value = Out(result);
      value = NewPage(SharedSession(), DocId(), Doc().ActivePage());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetActiveWindow(HostDocumentWindow** result) override {
    return HostCall(*this, "GetActiveWindow", "", [&] {
      auto& value = Out(result);
      Doc();
      value = Make<DocumentWindowObject>(SharedSession(), DocId());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetAnchorPoint(LONG* result) override {
    return HostCall(*this, "GetAnchorPoint", "", [&] {
      auto& value = Out(result);
      value = Doc().ReferencePoint();
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetAttributeSet(HostAttributeSet** result) override {
    return HostCall(*this, "GetAttributeSet", "", [&] {
      auto& value = Out(result);
      Doc();
      value = Make<AttributeSetObject>(SharedSession(), DocId(), std::nullopt);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetDataFields(HostDataFields** result) override {
    return HostCall(*this, "GetDataFields", "", [&] {
      auto& value = Out(result);
      Doc();
      value = Make<DataFieldsObject>(SharedSession(), DocId());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetPages(HostPages** result) override {
    return HostCall(*this, "GetPages", "", [&] {
      auto& value = Out(result);
      Doc();
      value = NewPages(SharedSession(), DocId());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetSelectionInfo(HostSelectionInfo** result) override {
    return HostCall(*this, "GetSelectionInfo", "", [&] {
      auto& value = Out(result);
      Doc();
      value = Make<SelectionInfoObject>(SharedSession(), DocId());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetUnit(LONG* result) override {
    return HostCall(*this, "GetUnit", "", [&] {
      auto& value = Out(result);
      value = Doc().Unit();
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetUnitPair(HostUnitPair** result) override {
    return HostCall(*this, "GetUnitPair", "", [&] {
      auto& value = Out(result);
      Doc();
      value = Make<UnitPairObject>(SharedSession(), DocId());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_RestoreState(BSTR tag) override {
    return HostCall(*this, "RestoreState", LogArgs(tag),
                    [&] { Doc().RestoreState(FromBstr(tag)); });
  }
  HRESULT STDMETHODCALLTYPE raw_SaveState(BSTR tag) override {
    return HostCall(*this, "SaveState", LogArgs(tag), [&] { Doc().SaveState(FromBstr(tag)); });
  }
  HRESULT STDMETHODCALLTYPE raw_SetAnchorPoint(LONG referencePoint) override {
    return HostCall(*this, "SetAnchorPoint", LogArgs(referencePoint),
                    [&] { Doc().SetReferencePoint(referencePoint); });
  }
  HRESULT STDMETHODCALLTYPE raw_SetDocumentNotifications(VARIANT_BOOL notify) override {
    return HostCall(*this, "SetDocumentNotifications", LogArgs(notify),
                    [&] { Doc().SetNotifications(notify != 0); });
  }
  HRESULT STDMETHODCALLTYPE raw_SetUnit(LONG unit) override {
    return HostCall(*this, "SetUnit", LogArgs(unit), [&] { Doc().SetUnit(unit); });
  }
};

}  // namespace

HostDocuments* NewDocuments(SessionPtr session) {
  return Make<DocumentsObject>(std::move(session));
}
HostDocument* NewDocument(SessionPtr session, DocumentId doc) {
  return Make<DocumentObject>(std::move(session), doc);
}
HostDocumentWindow* NewDocumentWindow(SessionPtr session, DocumentId doc) {
  return Make<DocumentWindowObject>(std::move(session), doc);
}
HostUnitPair* NewUnitPair(SessionPtr session, DocumentId doc) {
  return Make<UnitPairObject>(std::move(session), doc);
}
HostSelectionInfo* NewSelectionInfo(SessionPtr session, DocumentId doc) {
  return Make<SelectionInfoObject>(std::move(session), doc);
}
HostDataFields* NewDataFields(SessionPtr session, DocumentId doc) {
  return Make<DataFieldsObject>(std::move(session), doc);
}
HostAttributeSet* NewAttributeSet(SessionPtr session, DocumentId doc,
                                  std::optional<ShapeId> shape) {
  return Make<AttributeSetObject>(std::move(session), doc, shape);
}

}  // namespace hostsim::com
