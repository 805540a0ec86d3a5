// Wrappers of shape.h.
#pragma once

#include <host/call.h>

inline HRESULT HostShape::AlignToShape(LONG alignment, HostShape* target, LONG origin) {
  return host_call::Call(this, &HostShape::raw_AlignToShape, alignment, target, origin);
}
inline HostShapeRangePtr HostShape::BreakApart() {
  return host_call::Get(this, &HostShape::raw_BreakApart);
}
inline HRESULT HostShape::Chamfer(double distanceA, double distanceB, VARIANT_BOOL combineSmooth) {
  return host_call::Call(this, &HostShape::raw_Chamfer, distanceA, distanceB, combineSmooth);
}
inline HRESULT HostShape::ConvertToCurves() {
  return host_call::Call(this, &HostShape::raw_ConvertToCurves);
}
inline _variant_t HostShape::Evaluate(const _bstr_t& expression) {
  return host_call::Get(this, &HostShape::raw_Evaluate, expression);
}
inline HRESULT HostShape::Fillet(double radius, VARIANT_BOOL combineSmooth) {
  return host_call::Call(this, &HostShape::raw_Fillet, radius, combineSmooth);
}
inline HostAttributeSetPtr HostShape::GetAttributeSet() {
  return host_call::Get(this, &HostShape::raw_GetAttributeSet);
}
inline HRESULT HostShape::GetBoundingBox(VARIANT_BOOL useOutline, double* x, double* y,
                                         double* width, double* height) {
  return host_call::Call(this, &HostShape::raw_GetBoundingBox, useOutline, x, y, width, height);
}
inline VARIANT_BOOL HostShape::GetCanHaveFill() {
  return host_call::Get(this, &HostShape::raw_GetCanHaveFill);
}
inline HostFillPtr HostShape::GetFill() {
  return host_call::Get(this, &HostShape::raw_GetFill);
}
inline double HostShape::GetHeight() {
  return host_call::Get(this, &HostShape::raw_GetHeight);
}
inline LONG HostShape::GetId() {
  return host_call::Get(this, &HostShape::raw_GetId);
}
inline HostLayerPtr HostShape::GetLayer() {
  return host_call::Get(this, &HostShape::raw_GetLayer);
}
inline VARIANT_BOOL HostShape::GetLocked() {
  return host_call::Get(this, &HostShape::raw_GetLocked);
}
inline HostObjectDataPtr HostShape::GetObjectData() {
  return host_call::Get(this, &HostShape::raw_GetObjectData);
}
inline HostOutlinePtr HostShape::GetOutline() {
  return host_call::Get(this, &HostShape::raw_GetOutline);
}
inline HRESULT HostShape::GetPosition(double* x, double* y) {
  return host_call::Call(this, &HostShape::raw_GetPosition, x, y);
}
inline double HostShape::GetPositionX() {
  return host_call::Get(this, &HostShape::raw_GetPositionX);
}
inline double HostShape::GetPositionY() {
  return host_call::Get(this, &HostShape::raw_GetPositionY);
}
inline HostPowerClipPtr HostShape::GetPowerClip() {
  return host_call::Get(this, &HostShape::raw_GetPowerClip);
}
inline HostShapesPtr HostShape::GetShapes() {
  return host_call::Get(this, &HostShape::raw_GetShapes);
}
inline HostTextPtr HostShape::GetText() {
  return host_call::Get(this, &HostShape::raw_GetText);
}
inline LONG HostShape::GetType() {
  return host_call::Get(this, &HostShape::raw_GetType);
}
inline double HostShape::GetWidth() {
  return host_call::Get(this, &HostShape::raw_GetWidth);
}
inline HRESULT HostShape::PrepareEllipseForCurves() {
  return host_call::Call(this, &HostShape::raw_PrepareEllipseForCurves);
}
inline HRESULT HostShape::Scallop(double radius, VARIANT_BOOL combineSmooth) {
  return host_call::Call(this, &HostShape::raw_Scallop, radius, combineSmooth);
}
inline HRESULT HostShape::Select() {
  return host_call::Call(this, &HostShape::raw_Select);
}
inline HRESULT HostShape::SetBoundingBox(double x, double y, double width, double height,
                                         VARIANT_BOOL keepAspect, LONG referencePoint) {
  return host_call::Call(this, &HostShape::raw_SetBoundingBox, x, y, width, height, keepAspect,
                         referencePoint);
}
inline HRESULT HostShape::SetHeight(double height) {
  return host_call::Call(this, &HostShape::raw_SetHeight, height);
}
inline HRESULT HostShape::SetLocked(VARIANT_BOOL locked) {
  return host_call::Call(this, &HostShape::raw_SetLocked, locked);
}
inline HRESULT HostShape::SetPosition(double x, double y) {
  return host_call::Call(this, &HostShape::raw_SetPosition, x, y);
}
inline HRESULT HostShape::SetPositionByAnchor(LONG referencePoint, double x, double y) {
  return host_call::Call(this, &HostShape::raw_SetPositionByAnchor, referencePoint, x, y);
}
inline HRESULT HostShape::SetWidth(double width) {
  return host_call::Call(this, &HostShape::raw_SetWidth, width);
}

inline HostShapesPtr HostPowerClip::GetShapes() {
  return host_call::Get(this, &HostPowerClip::raw_GetShapes);
}
