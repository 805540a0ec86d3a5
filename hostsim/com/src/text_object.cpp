// HostText, HostTextRange, HostObjectData and HostDataItem.
#include "hostsim/com/host_call.h"
#include "hostsim/com/objects.h"
#include "hostsim/geometry/conversion.h"
#include "hostsim/model/object_data.h"

namespace hostsim::com {

namespace {

using model::HostError;

// Shared base of the text-facing objects. It keeps only the document and shape ids, so every call
// looks the shape up again through the session and sees the document as it is now, not as it was
// when the object was made.
template <class Interface>
class TextPart : public ComObject<Interface> {
 public:
  TextPart(SessionPtr session, DocumentId doc, ShapeId shape)
      : ComObject<Interface>(std::move(session)), doc_(doc), shape_(shape) {}

 protected:
  model::Document& Doc() const { return this->Session().App().GetDocument(doc_); }
  const model::Shape& GetShape() const { return Doc().Content().GetShape(shape_); }
  const model::TextData& Text() const {
    const model::Shape& s = GetShape();
    // Checked on each access because the shape may have been converted, for example to curves,
    // after this object was handed out; callers then get E_FAIL instead of stale text.
    if (s.kind != model::ShapeKind::Text) throw HostError(E_FAIL, "The shape is no longer a text");
    return s.text;
  }
  DocumentId DocId() const { return doc_; }
  ShapeId GetShapeId() const { return shape_; }

 private:
  DocumentId doc_;
  ShapeId shape_;
};

// A span of one text shape. start_ and count_ are positions in the whole text, not copies of
// characters, so the span's length is worked out again from the current contents whenever it is
// needed.
class TextRangeObject : public TextPart<HostTextRange> {
 public:
  // `start` is 1-based; a count of -1 runs to the end.
  TextRangeObject(SessionPtr session, DocumentId doc, ShapeId shape, LONG start, LONG count)
      : TextPart(std::move(session), doc, shape), start_(start), count_(count) {}
  const char* InterfaceName() const override { return "HostTextRange"; }

  HRESULT STDMETHODCALLTYPE raw_GetCharacters(LONG start, LONG count,
                                              HostTextRange** result) override {
    // `start` counts from this range's first character. Take a range with start_ 3 and count_ -1
    // over ten characters: RangeLength is 8, and GetCharacters(2, 3) passes the check because 1 +
    // 3 = 4 is at most 8. It yields start 4 and count 3 in the whole text.
    return HostOperation(*this, start, count, result).Run([&](auto& value) {
      const LONG length = RangeLength();
      // A fixed count must end within the range. A count of -1 may start one past the end, which
      // gives an empty tail.
      if (start < 1 || count < -1 || (count >= 0 && start - 1 + count > length) ||
          (count == -1 && start > length + 1)) {
        throw HostError(E_INVALIDARG, "Characters " + std::to_string(start) + " to " +
                                          std::to_string(start + count - 1) +
                                          " lie outside the text of " + std::to_string(length));
      }
      value =
          Make<TextRangeObject>(SharedSession(), DocId(), GetShapeId(), start_ + start - 1, count);
    });
  }
  // Font name and size come from the whole text; the range's bounds play no part.
  HRESULT STDMETHODCALLTYPE raw_GetFontName(BSTR* result) override {
    return HostOperation(*this, result).Run([&] { return ToBstr(Text().fontName); });
  }
  HRESULT STDMETHODCALLTYPE raw_GetFontSize(float* result) override {
    return HostOperation(*this, result).Run([&] { return static_cast<float>(Text().fontSize); });
  }

 private:
  // Clamped so that a range now reaching past a shortened text shrinks. With start_ 8, count_ 5
  // and six characters left, rest is max(0, 6 - 7) = 0.
  LONG RangeLength() const {
    const auto total = static_cast<LONG>(Text().contents.size());
    const LONG rest = std::max<LONG>(0, total - (start_ - 1));
    return count_ < 0 ? rest : std::min(count_, rest);
  }

  LONG start_;
  LONG count_;
};

class TextObject : public TextPart<HostText> {
 public:
  using TextPart::TextPart;
  const char* InterfaceName() const override { return "HostText"; }

  HRESULT STDMETHODCALLTYPE raw_ConvertToArtistic() override {
    return HostOperation(*this).Run([&] { geometry::ConvertToArtistic(Doc(), GetShapeId()); });
  }
  HRESULT STDMETHODCALLTYPE raw_GetContents(LONG mode, BSTR* result) override {
    return HostOperation(*this, mode, result).Run([&] { return ToBstr(Text().contents); });
  }
  HRESULT STDMETHODCALLTYPE raw_GetTextRange(HostTextRange** result) override {
    return HostOperation(*this, result).Run([&] {
      // Called only for its check, so a shape that is no longer a text fails here rather than
      // yielding a range that fails later.
      Text();
      return Make<TextRangeObject>(SharedSession(), DocId(), GetShapeId(), 1, -1);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetTextType(LONG* result) override {
    return HostOperation(*this, result).Run([&] { return Text().type; });
  }
};

// Stands for one named field of the shape's object data. It holds only the name, and the value is
// read or written through the model on every call.
class DataItemObject : public TextPart<HostDataItem> {
 public:
  DataItemObject(SessionPtr session, DocumentId doc, ShapeId shape, std::u16string field)
      : TextPart(std::move(session), doc, shape), field_(std::move(field)) {}
  const char* InterfaceName() const override { return "HostDataItem"; }

  HRESULT STDMETHODCALLTYPE raw_GetValue(VARIANT* result) override {
    return HostOperation(*this, result).Run([&](auto& value) {
      const std::u16string text = model::ObjectDataValue(Doc(), GetShapeId(), field_);
      // The VARIANT is initialised before it is filled; the BSTR made here belongs to the caller's
      // VARIANT.
      VariantInit(&value);
      value.vt = VT_BSTR;
      value.bstrVal = ToBstr(text);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_SetValue(VARIANT value) override {
    return HostOperation(*this, value).Run([&] {
      _variant_t text;
      // Any VARIANT that converts to a string is accepted and stored as text. The converted copy
      // in `text` is freed when it goes out of scope.
      if (FAILED(VariantChangeType(&text, &value, 0, VT_BSTR))) {
        throw HostError(DISP_E_TYPEMISMATCH, "The value cannot be kept as text");
      }
      model::SetObjectDataValue(Doc(), GetShapeId(), field_, FromBstr(text.bstrVal));
    });
  }

 private:
  std::u16string field_;
};

class ObjectDataObject : public TextPart<HostObjectData> {
 public:
  using TextPart::TextPart;
  const char* InterfaceName() const override { return "HostObjectData"; }

  HRESULT STDMETHODCALLTYPE raw_GetItem(BSTR name, HostDataItem** result) override {
    return HostOperation(*this, name, result).Run([&](auto& value) {
      // The value is discarded; only the lookup's failure for a missing field matters here.
      model::ObjectDataValue(Doc(), GetShapeId(), FromBstr(name));  // the field must exist
      value = Make<DataItemObject>(SharedSession(), DocId(), GetShapeId(), FromBstr(name));
    });
  }
};

}  // namespace

// Nothing checks the shape's kind here; each call on the result fails instead if the shape is not
// a text.
HostText* NewText(SessionPtr session, DocumentId doc, ShapeId shape) {
  return Make<TextObject>(std::move(session), doc, shape);
}
HostObjectData* NewObjectData(SessionPtr session, DocumentId doc, ShapeId shape) {
  return Make<ObjectDataObject>(std::move(session), doc, shape);
}

}  // namespace hostsim::com
