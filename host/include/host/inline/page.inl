// Wrappers of page.h.
#pragma once

#include <host/call.h>

inline LONG HostPages::GetCount() {
  return host_call::Get(this, &HostPages::raw_GetCount);
}
inline HostPagePtr HostPages::GetItem(LONG index) {
  return host_call::Get(this, &HostPages::raw_GetItem, index);
}

inline HRESULT HostPage::Activate() {
  return host_call::Call(this, &HostPage::raw_Activate);
}
inline LONG HostPage::GetIndex() {
  return host_call::Get(this, &HostPage::raw_GetIndex);
}
inline HostShapesPtr HostPage::GetShapes() {
  return host_call::Get(this, &HostPage::raw_GetShapes);
}

inline HostShapePtr HostLayer::CreateArtisticText(double left, double bottom, const _bstr_t& text,
                                                  LONG languageId, LONG charSet,
                                                  const _bstr_t& font, float size, LONG bold,
                                                  LONG italic, LONG underline, LONG alignment) {
  return host_call::Get(this, &HostLayer::raw_CreateArtisticText, left, bottom, text, languageId,
                        charSet, font, size, bold, italic, underline, alignment);
}
inline HostShapePtr HostLayer::CreateParagraphText(double left, double top, double right,
                                                   double bottom, const _bstr_t& text,
                                                   LONG languageId, LONG charSet,
                                                   const _bstr_t& font, float size, LONG bold,
                                                   LONG italic, LONG underline, LONG alignment) {
  return host_call::Get(this, &HostLayer::raw_CreateParagraphText, left, top, right, bottom, text,
                        languageId, charSet, font, size, bold, italic, underline, alignment);
}
inline HostShapePtr HostLayer::CreateRectangle(double left, double top, double right, double bottom,
                                               LONG radiusTopLeft, LONG radiusTopRight,
                                               LONG radiusBottomRight, LONG radiusBottomLeft) {
  return host_call::Get(this, &HostLayer::raw_CreateRectangle, left, top, right, bottom,
                        radiusTopLeft, radiusTopRight, radiusBottomRight, radiusBottomLeft);
}
inline HostPagePtr HostLayer::GetPage() {
  return host_call::Get(this, &HostLayer::raw_GetPage);
}
inline HostShapeRangePtr HostLayer::Paste() {
  return host_call::Get(this, &HostLayer::raw_Paste);
}
