// HostPages, HostPage and HostLayer.
#include "hostsim/com/host_call.h"
#include "hostsim/com/objects.h"
#include "hostsim/model/creation.h"

namespace hostsim::com {

namespace {

using model::HostError;

// The page list of one document, held by document id, so the count is read from the live document
// on each call.
class PagesObject : public ComObject<HostPages> {
 public:
  PagesObject(SessionPtr session, DocumentId doc) : ComObject(std::move(session)), doc_(doc) {}
  const char* InterfaceName() const override { return "HostPages"; }

  HRESULT STDMETHODCALLTYPE raw_GetCount(LONG* result) override {
    return HostOperation(*this, result).Run([&] {
      return static_cast<LONG>(Session().App().GetDocument(doc_).Content().Pages().size());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetItem(LONG index, HostPage** result) override {
    return HostOperation(*this, index, result).Run([&] {
      const auto count = Session().App().GetDocument(doc_).Content().Pages().size();
      // Pages are numbered from 1; the same number is stored in the page object, so GetItem(2)
      // gives a page whose GetIndex is 2.
      if (index < 1 || static_cast<std::size_t>(index) > count) {
        throw HostError(DISP_E_BADINDEX, "No page " + std::to_string(index) +
                                             " (the document has " + std::to_string(count) + ")");
      }
      return NewPage(SharedSession(), doc_, static_cast<std::size_t>(index));
    });
  }

 private:
  DocumentId doc_;
};

// Holds a page number, not a page object, so it refers to whatever page is at that position when
// each call runs.
class PageObject : public ComObject<HostPage> {
 public:
  PageObject(SessionPtr session, DocumentId doc, std::size_t page)
      : ComObject(std::move(session)), doc_(doc), page_(page) {}
  const char* InterfaceName() const override { return "HostPage"; }
  std::string LogName() const override { return "page " + std::to_string(page_); }

  HRESULT STDMETHODCALLTYPE raw_Activate() override {
    return HostOperation(*this).Run([&] { Session().App().GetDocument(doc_).ActivatePage(page_); });
  }
  HRESULT STDMETHODCALLTYPE raw_GetIndex(LONG* result) override {
    return HostOperation(*this, result).Run([&] {
      // GetIndex fails when the stored number is beyond the current page count, and otherwise
      // returns that number unchanged.
      RequirePage();
      return static_cast<LONG>(page_);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetShapes(HostShapes** result) override {
    return HostOperation(*this, result).Run([&] {
      RequirePage();
      // The lambda keeps its own session pointer, document id and page number, so it can run after
      // this page object is gone, and each run reads the page's current shapes.
      auto session = SharedSession();
      const DocumentId doc = doc_;
      const std::size_t page = page_;
      return NewShapes(SharedSession(), doc_, [session, doc, page] {
        return session->App().GetDocument(doc).Content().PageShapes(page);
      });
    });
  }

 private:
  void RequirePage() const {
    // For example, page 3 fails once the document has only 2 pages.
    if (page_ > Session().App().GetDocument(doc_).Content().Pages().size()) {
      throw HostError(E_FAIL, "The page no longer exists");
    }
  }

  DocumentId doc_;
  std::size_t page_;
};

// Holds a layer id; every creation call resolves the document afresh and places the new shape on
// this layer.
class LayerObject : public ComObject<HostLayer> {
 public:
  LayerObject(SessionPtr session, DocumentId doc, LayerId layer)
      : ComObject(std::move(session)), doc_(doc), layer_(layer) {}
  const char* InterfaceName() const override { return "HostLayer"; }
  std::string LogName() const override { return "layer " + std::to_string(layer_); }

  HRESULT STDMETHODCALLTYPE raw_CreateArtisticText(double left, double bottom, BSTR text,
                                                   LONG languageId, LONG charSet, BSTR font,
                                                   float size, LONG bold, LONG italic,
                                                   LONG underline, LONG alignment,
                                                   HostShape** result) override {
    return HostOperation(*this, left, bottom, text, languageId, charSet, font, size, bold, italic,
                         underline, alignment, result)
        .Run([&] {
          model::Document& doc = GetDocument();
          // The text shape takes only the font, size and language from the arguments, through
          // Style below.
          const ShapeId id = model::CreateArtisticText(doc, layer_, left, bottom, FromBstr(text),
                                                       Style(font, size, languageId));
          return NewShape(SharedSession(), doc_, id);
        });
  }

  HRESULT STDMETHODCALLTYPE raw_CreateParagraphText(double left, double top, double right,
                                                    double bottom, BSTR text, LONG languageId,
                                                    LONG charSet, BSTR font, float size, LONG bold,
                                                    LONG italic, LONG underline, LONG alignment,
                                                    HostShape** result) override {
    return HostOperation(*this, left, top, right, bottom, text, languageId, charSet, font, size,
                         bold, italic, underline, alignment, result)
        .Run([&] {
          model::Document& doc = GetDocument();
          const ShapeId id = model::CreateParagraphText(
              doc, layer_, left, top, right, bottom, FromBstr(text), Style(font, size, languageId));
          return NewShape(SharedSession(), doc_, id);
        });
  }

  HRESULT STDMETHODCALLTYPE raw_CreateRectangle(double left, double top, double right,
                                                double bottom, LONG topLeft, LONG topRight,
                                                LONG bottomRight, LONG bottomLeft,
                                                HostShape** result) override {
    return HostOperation(*this, left, top, right, bottom, topLeft, topRight, bottomRight,
                         bottomLeft, result)
        .Run([&] {
          model::Document& doc = GetDocument();
          // Corner values are passed in the order top-left, top-right, bottom-right, bottom-left.
          const ShapeId id = model::CreateRectangle(doc, layer_, left, top, right, bottom,
                                                    {topLeft, topRight, bottomRight, bottomLeft});
          return NewShape(SharedSession(), doc_, id);
        });
  }

  HRESULT STDMETHODCALLTYPE raw_GetPage(HostPage** result) override {
    return HostOperation(*this, result).Run([&] {
      const std::size_t page = GetDocument().Content().PageOfLayer(layer_);
      // A page number of 0 is how PageOfLayer reports that the layer is no longer in any page.
      if (page == 0) throw HostError(E_FAIL, "The layer no longer exists");
      return NewPage(SharedSession(), doc_, page);
    });
  }

  HRESULT STDMETHODCALLTYPE raw_Paste(HostShapeRange** result) override {
    return HostOperation(*this, result).Run([&] {
      model::Document& doc = GetDocument();
      // The layer is checked before the clipboard is read, so an unsuitable layer fails before any
      // clipboard check.
      model::RequireDrawingLayer(doc, layer_);
      const auto dib = Session().ClipboardDib();
      if (!dib) throw HostError(E_FAIL, "The clipboard holds no bitmap");
      const ShapeId id = model::PasteDib(doc, layer_, *dib);
      // Paste returns a range that holds just the one new shape.
      return NewShapeRange(SharedSession(), doc_, {id});
    });
  }

 private:
  model::Document& GetDocument() const { return Session().App().GetDocument(doc_); }

  static model::TextStyle Style(BSTR font, float size, LONG languageId) {
    model::TextStyle s;
    // An empty or null font name leaves TextStyle's default font in place; size and language are
    // always set.
    if (const auto name = FromBstr(font); !name.empty()) s.fontName = name;
    s.fontSize = size;
    s.languageId = languageId;
    return s;
  }

  DocumentId doc_;
  LayerId layer_;
};

}  // namespace

HostPages* NewPages(SessionPtr session, DocumentId doc) {
  return Make<PagesObject>(std::move(session), doc);
}
HostPage* NewPage(SessionPtr session, DocumentId doc, std::size_t page) {
  return Make<PageObject>(std::move(session), doc, page);
}
HostLayer* NewLayer(SessionPtr session, DocumentId doc, LayerId layer) {
  return Make<LayerObject>(std::move(session), doc, layer);
}

}  // namespace hostsim::com
