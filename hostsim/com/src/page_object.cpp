// HostPages, HostPage and HostLayer.
#include "hostsim/com/host_call.h"
#include "hostsim/com/objects.h"
#include "hostsim/model/creation.h"

namespace hostsim::com {

namespace {

using model::HostError;

class PagesObject : public ComObject<HostPages> {
 public:
  PagesObject(SessionPtr session, DocumentId doc) : ComObject(std::move(session)), doc_(doc) {}
  const char* interfaceName() const override { return "HostPages"; }

  HRESULT STDMETHODCALLTYPE raw_GetCount(LONG* result) override {
    return hostCall(*this, "GetCount", "", [&] {
      auto& value = out(result);
      value = static_cast<LONG>(session().app().document(doc_).content().pages().size());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetItem(LONG index, HostPage** result) override {
    return hostCall(*this, "GetItem", logArgs(index), [&] {
      auto& value = out(result);
      const auto count = session().app().document(doc_).content().pages().size();
      if (index < 1 || static_cast<std::size_t>(index) > count) {
        throw HostError(DISP_E_BADINDEX, "No page " + std::to_string(index) +
                                             " (the document has " + std::to_string(count) + ")");
      }
      value = newPage(sessionPtr(), doc_, static_cast<std::size_t>(index));
    });
  }

 private:
  DocumentId doc_;
};

class PageObject : public ComObject<HostPage> {
 public:
  PageObject(SessionPtr session, DocumentId doc, std::size_t page)
      : ComObject(std::move(session)), doc_(doc), page_(page) {}
  const char* interfaceName() const override { return "HostPage"; }
  std::string logName() const override { return "page " + std::to_string(page_); }

  HRESULT STDMETHODCALLTYPE raw_Activate() override {
    return hostCall(*this, "Activate", "",
                    [&] { session().app().document(doc_).activatePage(page_); });
  }
  HRESULT STDMETHODCALLTYPE raw_GetIndex(LONG* result) override {
    return hostCall(*this, "GetIndex", "", [&] {
      auto& value = out(result);
      requirePage();
      value = static_cast<LONG>(page_);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetShapes(HostShapes** result) override {
    return hostCall(*this, "GetShapes", "", [&] {
      auto& value = out(result);
      requirePage();
      auto session = sessionPtr();
      const DocumentId doc = doc_;
      const std::size_t page = page_;
      value = newShapes(sessionPtr(), doc_, [session, doc, page] {
        return session->app().document(doc).content().pageShapes(page);
      });
    });
  }

 private:
  void requirePage() const {
    if (page_ > session().app().document(doc_).content().pages().size()) {
      throw HostError(E_FAIL, "The page no longer exists");
    }
  }

  DocumentId doc_;
  std::size_t page_;
};

class LayerObject : public ComObject<HostLayer> {
 public:
  LayerObject(SessionPtr session, DocumentId doc, LayerId layer)
      : ComObject(std::move(session)), doc_(doc), layer_(layer) {}
  const char* interfaceName() const override { return "HostLayer"; }
  std::string logName() const override { return "layer " + std::to_string(layer_); }

  HRESULT STDMETHODCALLTYPE raw_CreateArtisticText(double left, double bottom, BSTR text,
                                                   LONG languageId, LONG charSet, BSTR font,
                                                   float size, LONG bold, LONG italic,
                                                   LONG underline, LONG alignment,
                                                   HostShape** result) override {
    return hostCall(*this, "CreateArtisticText",
                    logArgs(left, bottom, text, languageId, charSet, font, size, bold, italic,
                            underline, alignment),
                    [&] {
                      auto& value = out(result);
                      model::Document& doc = document();
                      const ShapeId id = model::createArtisticText(
                          doc, layer_, left, bottom, fromBstr(text), style(font, size, languageId));
                      value = newShape(sessionPtr(), doc_, id);
                    });
  }

  HRESULT STDMETHODCALLTYPE raw_CreateParagraphText(double left, double top, double right,
                                                    double bottom, BSTR text, LONG languageId,
                                                    LONG charSet, BSTR font, float size, LONG bold,
                                                    LONG italic, LONG underline, LONG alignment,
                                                    HostShape** result) override {
    return hostCall(*this, "CreateParagraphText",
                    logArgs(left, top, right, bottom, text, languageId, charSet, font, size, bold,
                            italic, underline, alignment),
                    [&] {
                      auto& value = out(result);
                      model::Document& doc = document();
                      const ShapeId id =
                          model::createParagraphText(doc, layer_, left, top, right, bottom,
                                                     fromBstr(text), style(font, size, languageId));
                      value = newShape(sessionPtr(), doc_, id);
                    });
  }

  HRESULT STDMETHODCALLTYPE raw_CreateRectangle(double left, double top, double right,
                                                double bottom, LONG topLeft, LONG topRight,
                                                LONG bottomRight, LONG bottomLeft,
                                                HostShape** result) override {
    return hostCall(
        *this, "CreateRectangle",
        logArgs(left, top, right, bottom, topLeft, topRight, bottomRight, bottomLeft), [&] {
          auto& value = out(result);
          model::Document& doc = document();
          const ShapeId id = model::createRectangle(doc, layer_, left, top, right, bottom,
                                                    {topLeft, topRight, bottomRight, bottomLeft});
          value = newShape(sessionPtr(), doc_, id);
        });
  }

  HRESULT STDMETHODCALLTYPE raw_GetPage(HostPage** result) override {
    return hostCall(*this, "GetPage", "", [&] {
      auto& value = out(result);
      const std::size_t page = document().content().pageOfLayer(layer_);
      if (page == 0) throw HostError(E_FAIL, "The layer no longer exists");
      value = newPage(sessionPtr(), doc_, page);
    });
  }

  HRESULT STDMETHODCALLTYPE raw_Paste(HostShapeRange** result) override {
    return hostCall(*this, "Paste", "", [&] {
      auto& value = out(result);
      model::Document& doc = document();
      model::requireDrawingLayer(doc, layer_);
      const auto dib = session().clipboardDib();
      if (!dib) throw HostError(E_FAIL, "The clipboard holds no bitmap");
      const ShapeId id = model::pasteDib(doc, layer_, *dib);
      value = newShapeRange(sessionPtr(), doc_, {id});
    });
  }

 private:
  model::Document& document() const { return session().app().document(doc_); }

  static model::TextStyle style(BSTR font, float size, LONG languageId) {
    model::TextStyle s;
    if (const auto name = fromBstr(font); !name.empty()) s.fontName = name;
    s.fontSize = size;
    s.languageId = languageId;
    return s;
  }

  DocumentId doc_;
  LayerId layer_;
};

}  // namespace

HostPages* newPages(SessionPtr session, DocumentId doc) {
  return make<PagesObject>(std::move(session), doc);
}
HostPage* newPage(SessionPtr session, DocumentId doc, std::size_t page) {
  return make<PageObject>(std::move(session), doc, page);
}
HostLayer* newLayer(SessionPtr session, DocumentId doc, LayerId layer) {
  return make<LayerObject>(std::move(session), doc, layer);
}

}  // namespace hostsim::com
