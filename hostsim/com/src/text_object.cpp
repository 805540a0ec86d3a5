// HostText, HostTextRange, HostObjectData and HostDataItem.
#include "hostsim/com/host_call.h"
#include "hostsim/com/objects.h"
#include "hostsim/geometry/conversion.h"
#include "hostsim/model/object_data.h"

namespace hostsim::com {

namespace {

using model::HostError;

template <class Interface>
class TextPart : public ComObject<Interface> {
 public:
  TextPart(SessionPtr session, DocumentId doc, ShapeId shape)
      : ComObject<Interface>(std::move(session)), doc_(doc), shape_(shape) {}

 protected:
  model::Document& doc() const { return this->session().app().document(doc_); }
  const model::Shape& shape() const { return doc().content().shape(shape_); }
  const model::TextData& text() const {
    const model::Shape& s = shape();
    if (s.kind != model::ShapeKind::Text) throw HostError(E_FAIL, "The shape is no longer a text");
    return s.text;
  }
  DocumentId docId() const { return doc_; }
  ShapeId shapeId() const { return shape_; }

 private:
  DocumentId doc_;
  ShapeId shape_;
};

class TextRangeObject : public TextPart<HostTextRange> {
 public:
  // `start` is 1-based; a count of -1 runs to the end.
  TextRangeObject(SessionPtr session, DocumentId doc, ShapeId shape, LONG start, LONG count)
      : TextPart(std::move(session), doc, shape), start_(start), count_(count) {}
  const char* interfaceName() const override { return "HostTextRange"; }

  HRESULT STDMETHODCALLTYPE raw_GetCharacters(LONG start, LONG count,
                                              HostTextRange** result) override {
    return hostCall(*this, "GetCharacters", logArgs(start, count), [&] {
      auto& value = out(result);
      const LONG length = rangeLength();
      if (start < 1 || count < -1 || (count >= 0 && start - 1 + count > length) ||
          (count == -1 && start > length + 1)) {
        throw HostError(E_INVALIDARG, "Characters " + std::to_string(start) + " to " +
                                          std::to_string(start + count - 1) +
                                          " lie outside the text of " + std::to_string(length));
      }
      value = make<TextRangeObject>(sessionPtr(), docId(), shapeId(), start_ + start - 1, count);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetFontName(BSTR* result) override {
    return hostCall(*this, "GetFontName", "", [&] {
      auto& value = out(result);
      value = toBstr(text().fontName);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetFontSize(float* result) override {
    return hostCall(*this, "GetFontSize", "", [&] {
      auto& value = out(result);
      value = static_cast<float>(text().fontSize);
    });
  }

 private:
  LONG rangeLength() const {
    const auto total = static_cast<LONG>(text().contents.size());
    const LONG rest = std::max<LONG>(0, total - (start_ - 1));
    return count_ < 0 ? rest : std::min(count_, rest);
  }

  LONG start_;
  LONG count_;
};

class TextObject : public TextPart<HostText> {
 public:
  using TextPart::TextPart;
  const char* interfaceName() const override { return "HostText"; }

  HRESULT STDMETHODCALLTYPE raw_ConvertToArtistic() override {
    return hostCall(*this, "ConvertToArtistic", "",
                    [&] { geometry::convertToArtistic(doc(), shapeId()); });
  }
  HRESULT STDMETHODCALLTYPE raw_GetContents(LONG mode, BSTR* result) override {
    return hostCall(*this, "GetContents", logArgs(mode), [&] {
      auto& value = out(result);
      value = toBstr(text().contents);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetTextRange(HostTextRange** result) override {
    return hostCall(*this, "GetTextRange", "", [&] {
      auto& value = out(result);
      text();
      value = make<TextRangeObject>(sessionPtr(), docId(), shapeId(), 1, -1);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetTextType(LONG* result) override {
    return hostCall(*this, "GetTextType", "", [&] {
      auto& value = out(result);
      value = text().type;
    });
  }
};

class DataItemObject : public TextPart<HostDataItem> {
 public:
  DataItemObject(SessionPtr session, DocumentId doc, ShapeId shape, std::u16string field)
      : TextPart(std::move(session), doc, shape), field_(std::move(field)) {}
  const char* interfaceName() const override { return "HostDataItem"; }

  HRESULT STDMETHODCALLTYPE raw_GetValue(VARIANT* result) override {
    return hostCall(*this, "GetValue", "", [&] {
      auto& value = out(result);
      const std::u16string text = model::objectDataValue(doc(), shapeId(), field_);
      VariantInit(&value);
      value.vt = VT_BSTR;
      value.bstrVal = toBstr(text);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_SetValue(VARIANT value) override {
    return hostCall(*this, "SetValue", logArgs(value), [&] {
      _variant_t text;
      if (FAILED(VariantChangeType(&text, &value, 0, VT_BSTR))) {
        throw HostError(DISP_E_TYPEMISMATCH, "The value cannot be kept as text");
      }
      model::setObjectDataValue(doc(), shapeId(), field_, fromBstr(text.bstrVal));
    });
  }

 private:
  std::u16string field_;
};

class ObjectDataObject : public TextPart<HostObjectData> {
 public:
  using TextPart::TextPart;
  const char* interfaceName() const override { return "HostObjectData"; }

  HRESULT STDMETHODCALLTYPE raw_GetItem(BSTR name, HostDataItem** result) override {
    return hostCall(*this, "GetItem", logArgs(name), [&] {
      auto& value = out(result);
      model::objectDataValue(doc(), shapeId(), fromBstr(name));  // the field must exist
      value = make<DataItemObject>(sessionPtr(), docId(), shapeId(), fromBstr(name));
    });
  }
};

}  // namespace

HostText* newText(SessionPtr session, DocumentId doc, ShapeId shape) {
  return make<TextObject>(std::move(session), doc, shape);
}
HostTextRange* newTextRange(SessionPtr session, DocumentId doc, ShapeId shape, LONG start,
                            LONG count) {
  return make<TextRangeObject>(std::move(session), doc, shape, start, count);
}
HostObjectData* newObjectData(SessionPtr session, DocumentId doc, ShapeId shape) {
  return make<ObjectDataObject>(std::move(session), doc, shape);
}
HostDataItem* newDataItem(SessionPtr session, DocumentId doc, ShapeId shape, std::u16string field) {
  return make<DataItemObject>(std::move(session), doc, shape, std::move(field));
}

}  // namespace hostsim::com
