// Shape collections and ranges.
//
// Raw operations return HRESULT and give their result through the last parameter; the
// wrapper of the same name without "raw_" raises the host error instead (see call.h).
#pragma once

#include <host/interfaces.h>

// A live collection of shapes (a page's, a group's, a selection's).
struct HostShapes : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_FindShapes(BSTR name, LONG type, VARIANT_BOOL recursive,
                                                   BSTR query, HostShapeRange** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetAll(HostShapeRange** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetCount(LONG* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetItem(LONG index, HostShape** result) = 0;

  // The shapes matching a query (type 0: any).
  HostShapeRangePtr FindShapes(const _bstr_t& name, LONG type, VARIANT_BOOL recursive,
                               const _bstr_t& query);
  HostShapeRangePtr GetAll();  // The collection's shapes as a new range.
  LONG GetCount();
  HostShapePtr GetItem(LONG index);  // 1-based.
};

// A set of shapes held by the caller.
struct HostShapeRange : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_Add(HostShape* shape) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_AddRange(HostShapeRange* range) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_AddToSelection() = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_Chamfer(double distanceA, double distanceB,
                                                VARIANT_BOOL combineSmooth) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_Combine(HostShape** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_Delete() = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_Fillet(double radius, VARIANT_BOOL combineSmooth) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetBottom(double* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetCount(LONG* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetFirstShape(HostShape** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetHeight(double* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetLastShape(HostShape** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetLeft(double* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetRight(double* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetShapes(HostShapes** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetTop(double* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetWidth(double* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_RemoveAll() = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_RemoveRange(HostShapeRange* range) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_Scallop(double radius, VARIANT_BOOL combineSmooth) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_Select() = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_SetPosition(double x, double y) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_UngroupAll(HostShapeRange** result) = 0;

  HRESULT Add(HostShape* shape);
  HRESULT AddRange(HostShapeRange* range);
  HRESULT AddToSelection();
  HRESULT Chamfer(double distanceA, double distanceB, VARIANT_BOOL combineSmooth);
  HostShapePtr Combine();
  HRESULT Delete();  // Deletes the shapes from the document.
  HRESULT Fillet(double radius, VARIANT_BOOL combineSmooth);
  double GetBottom();
  LONG GetCount();
  HostShapePtr GetFirstShape();
  double GetHeight();
  HostShapePtr GetLastShape();
  double GetLeft();
  double GetRight();
  HostShapesPtr GetShapes();
  double GetTop();
  double GetWidth();
  HRESULT RemoveAll();
  HRESULT RemoveRange(HostShapeRange* range);
  HRESULT Scallop(double radius, VARIANT_BOOL combineSmooth);
  HRESULT Select();  // Makes these shapes the selection.
  HRESULT SetPosition(double x, double y);
  HostShapeRangePtr UngroupAll();
};
