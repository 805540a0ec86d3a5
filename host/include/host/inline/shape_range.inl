// Wrappers of shape_range.h.
#pragma once

#include <host/call.h>

inline HostShapeRangePtr HostShapes::FindShapes(const _bstr_t& name, LONG type,
                                                VARIANT_BOOL recursive, const _bstr_t& query) {
  return host_call::Get(this, &HostShapes::raw_FindShapes, name, type, recursive, query);
}
inline HostShapeRangePtr HostShapes::GetAll() {
  return host_call::Get(this, &HostShapes::raw_GetAll);
}
inline LONG HostShapes::GetCount() {
  return host_call::Get(this, &HostShapes::raw_GetCount);
}
inline HostShapePtr HostShapes::GetItem(LONG index) {
  return host_call::Get(this, &HostShapes::raw_GetItem, index);
}

inline HRESULT HostShapeRange::Add(HostShape* shape) {
  return host_call::Call(this, &HostShapeRange::raw_Add, shape);
}
inline HRESULT HostShapeRange::AddRange(HostShapeRange* range) {
  return host_call::Call(this, &HostShapeRange::raw_AddRange, range);
}
inline HRESULT HostShapeRange::AddToSelection() {
  return host_call::Call(this, &HostShapeRange::raw_AddToSelection);
}
inline HRESULT HostShapeRange::Chamfer(double distanceA, double distanceB,
                                       VARIANT_BOOL combineSmooth) {
  return host_call::Call(this, &HostShapeRange::raw_Chamfer, distanceA, distanceB, combineSmooth);
}
inline HostShapePtr HostShapeRange::Combine() {
  return host_call::Get(this, &HostShapeRange::raw_Combine);
}
inline HRESULT HostShapeRange::Delete() {
  return host_call::Call(this, &HostShapeRange::raw_Delete);
}
inline HRESULT HostShapeRange::Fillet(double radius, VARIANT_BOOL combineSmooth) {
  return host_call::Call(this, &HostShapeRange::raw_Fillet, radius, combineSmooth);
}
inline double HostShapeRange::GetBottom() {
  return host_call::Get(this, &HostShapeRange::raw_GetBottom);
}
inline LONG HostShapeRange::GetCount() {
  return host_call::Get(this, &HostShapeRange::raw_GetCount);
}
inline HostShapePtr HostShapeRange::GetFirstShape() {
  return host_call::Get(this, &HostShapeRange::raw_GetFirstShape);
}
inline double HostShapeRange::GetHeight() {
  return host_call::Get(this, &HostShapeRange::raw_GetHeight);
}
inline HostShapePtr HostShapeRange::GetLastShape() {
  return host_call::Get(this, &HostShapeRange::raw_GetLastShape);
}
inline double HostShapeRange::GetLeft() {
  return host_call::Get(this, &HostShapeRange::raw_GetLeft);
}
inline double HostShapeRange::GetRight() {
  return host_call::Get(this, &HostShapeRange::raw_GetRight);
}
inline HostShapesPtr HostShapeRange::GetShapes() {
  return host_call::Get(this, &HostShapeRange::raw_GetShapes);
}
inline double HostShapeRange::GetTop() {
  return host_call::Get(this, &HostShapeRange::raw_GetTop);
}
inline double HostShapeRange::GetWidth() {
  return host_call::Get(this, &HostShapeRange::raw_GetWidth);
}
inline HRESULT HostShapeRange::RemoveAll() {
  return host_call::Call(this, &HostShapeRange::raw_RemoveAll);
}
inline HRESULT HostShapeRange::RemoveRange(HostShapeRange* range) {
  return host_call::Call(this, &HostShapeRange::raw_RemoveRange, range);
}
inline HRESULT HostShapeRange::Scallop(double radius, VARIANT_BOOL combineSmooth) {
  return host_call::Call(this, &HostShapeRange::raw_Scallop, radius, combineSmooth);
}
inline HRESULT HostShapeRange::Select() {
  return host_call::Call(this, &HostShapeRange::raw_Select);
}
inline HRESULT HostShapeRange::SetPosition(double x, double y) {
  return host_call::Call(this, &HostShapeRange::raw_SetPosition, x, y);
}
inline HostShapeRangePtr HostShapeRange::UngroupAll() {
  return host_call::Get(this, &HostShapeRange::raw_UngroupAll);
}
