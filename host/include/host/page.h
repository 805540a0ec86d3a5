// Pages and layers.
//
// Raw operations return HRESULT and give their result through the last parameter; the
// wrapper of the same name without "raw_" raises the host error instead (see call.h).
#pragma once

#include <host/interfaces.h>

// The pages of a document.
struct HostPages : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_GetCount(LONG* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetItem(LONG index, HostPage** result) = 0;

  LONG GetCount();
  HostPagePtr GetItem(LONG index);  // 1-based.
};

// One page of a document.
struct HostPage : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_Activate() = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetIndex(LONG* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetShapes(HostShapes** result) = 0;

  HRESULT Activate();
  LONG GetIndex();  // 1-based.
  HostShapesPtr GetShapes();
};

// A layer of a page; new shapes are made on it.
struct HostLayer : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_CreateArtisticText(double left, double bottom, BSTR text,
                                                           LONG languageId, LONG charSet, BSTR font,
                                                           float size, LONG bold, LONG italic,
                                                           LONG underline, LONG alignment,
                                                           HostShape** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_CreateParagraphText(double left, double top, double right,
                                                            double bottom, BSTR text,
                                                            LONG languageId, LONG charSet,
                                                            BSTR font, float size, LONG bold,
                                                            LONG italic, LONG underline,
                                                            LONG alignment, HostShape** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_CreateRectangle(double left, double top, double right,
                                                        double bottom, LONG radiusTopLeft,
                                                        LONG radiusTopRight, LONG radiusBottomRight,
                                                        LONG radiusBottomLeft,
                                                        HostShape** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetPage(HostPage** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_Paste(HostShapeRange** result) = 0;

  HostShapePtr CreateArtisticText(double left, double bottom, const _bstr_t& text, LONG languageId,
                                  LONG charSet, const _bstr_t& font, float size, LONG bold,
                                  LONG italic, LONG underline, LONG alignment);
  // A text frame with the corners given.
  HostShapePtr CreateParagraphText(double left, double top, double right, double bottom,
                                   const _bstr_t& text, LONG languageId, LONG charSet,
                                   const _bstr_t& font, float size, LONG bold, LONG italic,
                                   LONG underline, LONG alignment);
  HostShapePtr CreateRectangle(double left, double top, double right, double bottom,
                               LONG radiusTopLeft, LONG radiusTopRight, LONG radiusBottomRight,
                               LONG radiusBottomLeft);
  HostPagePtr GetPage();
  HostShapeRangePtr Paste();  // Pastes the clipboard onto the layer.
};
