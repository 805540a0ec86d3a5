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
  model::Document& doc() const { return this->session().app().document(doc_); }
  DocumentId docId() const { return doc_; }

 private:
  DocumentId doc_;
};

class DocumentsObject : public ComObject<HostDocuments> {
 public:
  using ComObject::ComObject;
  const char* interfaceName() const override { return "HostDocuments"; }

  HRESULT STDMETHODCALLTYPE raw_GetCount(LONG* result) override {
    return hostCall(*this, "GetCount", "",
                    [&] { out(result) = static_cast<LONG>(session().app().documentIds().size()); });
  }
};

class ViewObject : public DocumentPart<HostView> {
 public:
  using DocumentPart::DocumentPart;
  const char* interfaceName() const override { return "HostView"; }

  HRESULT STDMETHODCALLTYPE raw_GetCentreX(double* result) override {
    return hostCall(*this, "GetCentreX", "", [&] {
      auto& value = out(result);
      value = doc().fromInternal(doc().visibleArea().centre().x);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetCentreY(double* result) override {
    return hostCall(*this, "GetCentreY", "", [&] {
      auto& value = out(result);
      value = doc().fromInternal(doc().visibleArea().centre().y);
    });
  }
};

class DocumentWindowObject : public DocumentPart<HostDocumentWindow> {
 public:
  using DocumentPart::DocumentPart;
  const char* interfaceName() const override { return "HostDocumentWindow"; }

  HRESULT STDMETHODCALLTYPE raw_GetActiveView(HostView** result) override {
    return hostCall(*this, "GetActiveView", "", [&] {
      auto& value = out(result);
      doc();
      value = make<ViewObject>(sessionPtr(), docId());
    });
  }
};

class UnitPairObject : public DocumentPart<HostUnitPair> {
 public:
  using DocumentPart::DocumentPart;
  const char* interfaceName() const override { return "HostUnitPair"; }

  HRESULT STDMETHODCALLTYPE raw_GetFirstUnit(LONG* result) override {
    return hostCall(*this, "GetFirstUnit", "", [&] {
      auto& value = out(result);
      value = doc().firstUnit();
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetSecondUnit(LONG* result) override {
    return hostCall(*this, "GetSecondUnit", "", [&] {
      auto& value = out(result);
      value = doc().secondUnit();
    });
  }
  HRESULT STDMETHODCALLTYPE raw_SetFirstUnit(LONG unit) override {
    return hostCall(*this, "SetFirstUnit", logArgs(unit), [&] { doc().setFirstUnit(unit); });
  }
  HRESULT STDMETHODCALLTYPE raw_SetSecondUnit(LONG unit) override {
    return hostCall(*this, "SetSecondUnit", logArgs(unit), [&] { doc().setSecondUnit(unit); });
  }
};

class SelectionInfoObject : public DocumentPart<HostSelectionInfo> {
 public:
  using DocumentPart::DocumentPart;
  const char* interfaceName() const override { return "HostSelectionInfo"; }

  HRESULT STDMETHODCALLTYPE raw_GetCount(LONG* result) override {
    return hostCall(*this, "GetCount", "", [&] {
      auto& value = out(result);
      value = static_cast<LONG>(doc().selection().size());
    });
  }
};

class DataFieldsObject : public DocumentPart<HostDataFields> {
 public:
  using DocumentPart::DocumentPart;
  const char* interfaceName() const override { return "HostDataFields"; }

  HRESULT STDMETHODCALLTYPE raw_AddField(BSTR name, BSTR format, VARIANT_BOOL appDefault,
                                         VARIANT_BOOL docDefault,
                                         VARIANT_BOOL summarizeGroup) override {
    return hostCall(*this, "AddField",
                    logArgs(name, format, appDefault, docDefault, summarizeGroup), [&] {
                      model::Document& d = doc();
                      model::Document::Change change(d, u"AddField");
                      d.addField(fromBstr(name), fromBstr(format));
                    });
  }
  HRESULT STDMETHODCALLTYPE raw_HasField(BSTR name, VARIANT_BOOL* result) override {
    return hostCall(*this, "HasField", logArgs(name), [&] {
      auto& value = out(result);
      value = doc().hasField(fromBstr(name)) ? VARIANT_TRUE : VARIANT_FALSE;
    });
  }
};

class AttributeSetObject : public DocumentPart<HostAttributeSet> {
 public:
  AttributeSetObject(SessionPtr session, DocumentId doc, std::optional<ShapeId> shape)
      : DocumentPart(std::move(session), doc), shape_(shape) {}
  const char* interfaceName() const override { return "HostAttributeSet"; }
  std::string logName() const override {
    return shape_ ? "attributes of shape " + std::to_string(*shape_) : "document attributes";
  }

  model::ShapeStyle style() const {
    if (!shape_) return doc().defaultStyle();
    const model::Shape& s = doc().content().shape(*shape_);
    return {s.fill, s.outline};
  }

  HRESULT STDMETHODCALLTYPE raw_CopyFrom(HostAttributeSet* source) override {
    return hostCall(*this, "CopyFrom", logArgs(source), [&] {
      auto* from = dynamic_cast<AttributeSetObject*>(source);
      if (!source) throw HostError(E_POINTER, "The attribute set is null");
      if (!from) throw HostError(E_INVALIDARG, "The attribute set is not one of this host");
      const model::ShapeStyle style = from->style();
      model::Document& d = doc();
      if (!shape_) {
        d.setDefaultStyle(style);
        return;
      }
      const model::Shape& s = d.content().shape(*shape_);
      model::Document::Change change(d, u"CopyAttributes");
      model::Shape& target = d.content().edit(*shape_);
      if (model::canHaveFill(s.kind)) target.fill = style.fill;
      target.outline = style.outline;
    });
  }

 private:
  std::optional<ShapeId> shape_;
};

class DocumentObject : public DocumentPart<HostDocument> {
 public:
  using DocumentPart::DocumentPart;
  const char* interfaceName() const override { return "HostDocument"; }
  std::string logName() const override { return "document " + std::to_string(docId()); }

  HRESULT STDMETHODCALLTYPE raw_BeginActionGroup(BSTR name) override {
    return hostCall(*this, "BeginActionGroup", logArgs(name),
                    [&] { doc().beginActionGroup(fromBstr(name)); });
  }
  HRESULT STDMETHODCALLTYPE raw_ClearSelection() override {
    return hostCall(*this, "ClearSelection", "", [&] { doc().clearSelection(); });
  }
  HRESULT STDMETHODCALLTYPE raw_EndActionGroup() override {
    return hostCall(*this, "EndActionGroup", "", [&] { doc().endActionGroup(); });
  }
  HRESULT STDMETHODCALLTYPE raw_GetActiveLayer(HostLayer** result) override {
    return hostCall(*this, "GetActiveLayer", "", [&] {
      auto& value = out(result);
      value = newLayer(sessionPtr(), docId(), doc().activeLayer());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetActivePage(HostPage** result) override {
    return hostCall(*this, "GetActivePage", "", [&] {
      auto& value = out(result);
      value = newPage(sessionPtr(), docId(), doc().activePage());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetActiveWindow(HostDocumentWindow** result) override {
    return hostCall(*this, "GetActiveWindow", "", [&] {
      auto& value = out(result);
      doc();
      value = make<DocumentWindowObject>(sessionPtr(), docId());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetAnchorPoint(LONG* result) override {
    return hostCall(*this, "GetAnchorPoint", "", [&] {
      auto& value = out(result);
      value = doc().referencePoint();
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetAttributeSet(HostAttributeSet** result) override {
    return hostCall(*this, "GetAttributeSet", "", [&] {
      auto& value = out(result);
      doc();
      value = make<AttributeSetObject>(sessionPtr(), docId(), std::nullopt);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetDataFields(HostDataFields** result) override {
    return hostCall(*this, "GetDataFields", "", [&] {
      auto& value = out(result);
      doc();
      value = make<DataFieldsObject>(sessionPtr(), docId());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetPages(HostPages** result) override {
    return hostCall(*this, "GetPages", "", [&] {
      auto& value = out(result);
      doc();
      value = newPages(sessionPtr(), docId());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetSelectionInfo(HostSelectionInfo** result) override {
    return hostCall(*this, "GetSelectionInfo", "", [&] {
      auto& value = out(result);
      doc();
      value = make<SelectionInfoObject>(sessionPtr(), docId());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetUnit(LONG* result) override {
    return hostCall(*this, "GetUnit", "", [&] {
      auto& value = out(result);
      value = doc().unit();
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetUnitPair(HostUnitPair** result) override {
    return hostCall(*this, "GetUnitPair", "", [&] {
      auto& value = out(result);
      doc();
      value = make<UnitPairObject>(sessionPtr(), docId());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_RestoreState(BSTR tag) override {
    return hostCall(*this, "RestoreState", logArgs(tag),
                    [&] { doc().restoreState(fromBstr(tag)); });
  }
  HRESULT STDMETHODCALLTYPE raw_SaveState(BSTR tag) override {
    return hostCall(*this, "SaveState", logArgs(tag), [&] { doc().saveState(fromBstr(tag)); });
  }
  HRESULT STDMETHODCALLTYPE raw_SetAnchorPoint(LONG referencePoint) override {
    return hostCall(*this, "SetAnchorPoint", logArgs(referencePoint),
                    [&] { doc().setReferencePoint(referencePoint); });
  }
  HRESULT STDMETHODCALLTYPE raw_SetDocumentNotifications(VARIANT_BOOL notify) override {
    return hostCall(*this, "SetDocumentNotifications", logArgs(notify),
                    [&] { doc().setNotifications(notify != 0); });
  }
  HRESULT STDMETHODCALLTYPE raw_SetUnit(LONG unit) override {
    return hostCall(*this, "SetUnit", logArgs(unit), [&] { doc().setUnit(unit); });
  }
};

}  // namespace

HostDocuments* newDocuments(SessionPtr session) {
  return make<DocumentsObject>(std::move(session));
}
HostDocument* newDocument(SessionPtr session, DocumentId doc) {
  return make<DocumentObject>(std::move(session), doc);
}
HostDocumentWindow* newDocumentWindow(SessionPtr session, DocumentId doc) {
  return make<DocumentWindowObject>(std::move(session), doc);
}
HostUnitPair* newUnitPair(SessionPtr session, DocumentId doc) {
  return make<UnitPairObject>(std::move(session), doc);
}
HostSelectionInfo* newSelectionInfo(SessionPtr session, DocumentId doc) {
  return make<SelectionInfoObject>(std::move(session), doc);
}
HostDataFields* newDataFields(SessionPtr session, DocumentId doc) {
  return make<DataFieldsObject>(std::move(session), doc);
}
HostAttributeSet* newAttributeSet(SessionPtr session, DocumentId doc,
                                  std::optional<ShapeId> shape) {
  return make<AttributeSetObject>(std::move(session), doc, shape);
}

}  // namespace hostsim::com
