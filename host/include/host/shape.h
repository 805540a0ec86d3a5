// Shapes and PowerClip contents.
//
// Raw operations return HRESULT and give their result through the last parameter; the
// wrapper of the same name without "raw_" raises the host error instead (see call.h).
#pragma once

#include <host/interfaces.h>

// One shape; for a group or the selection, GetShapes gives its members.
struct HostShape : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_AlignToShape(LONG alignment, HostShape* target,
                                                     LONG origin) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_BreakApart(HostShapeRange** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_Chamfer(double distanceA, double distanceB,
                                                VARIANT_BOOL combineSmooth) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_ConvertToCurves() = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_Evaluate(BSTR expression, VARIANT* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_Fillet(double radius, VARIANT_BOOL combineSmooth) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetAttributeSet(HostAttributeSet** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetBoundingBox(VARIANT_BOOL useOutline, double* x,
                                                       double* y, double* width,
                                                       double* height) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetCanHaveFill(VARIANT_BOOL* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetFill(HostFill** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetHeight(double* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetId(LONG* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetLayer(HostLayer** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetLocked(VARIANT_BOOL* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetObjectData(HostObjectData** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetOutline(HostOutline** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetPosition(double* x, double* y) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetPositionX(double* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetPositionY(double* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetPowerClip(HostPowerClip** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetShapes(HostShapes** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetText(HostText** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetType(LONG* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetWidth(double* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_PrepareEllipseForCurves() = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_Scallop(double radius, VARIANT_BOOL combineSmooth) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_Select() = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_SetBoundingBox(double x, double y, double width,
                                                       double height, VARIANT_BOOL keepAspect,
                                                       LONG referencePoint) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_SetHeight(double height) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_SetLocked(VARIANT_BOOL locked) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_SetPosition(double x, double y) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_SetPositionByAnchor(LONG referencePoint, double x,
                                                            double y) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_SetWidth(double width) = 0;

  // Alignment 1 left, 2 right, 3 horizontal centre, 4 top, 8 bottom, 12 vertical centre.
  HRESULT AlignToShape(LONG alignment, HostShape* target, LONG origin);
  HostShapeRangePtr BreakApart();
  HRESULT Chamfer(double distanceA, double distanceB, VARIANT_BOOL combineSmooth);
  HRESULT ConvertToCurves();
  // The value of a query-language expression on this shape.
  _variant_t Evaluate(const _bstr_t& expression);
  HRESULT Fillet(double radius, VARIANT_BOOL combineSmooth);
  HostAttributeSetPtr GetAttributeSet();
  // x and y of the bottom-left corner.
  HRESULT GetBoundingBox(VARIANT_BOOL useOutline, double* x, double* y, double* width,
                         double* height);
  VARIANT_BOOL GetCanHaveFill();
  HostFillPtr GetFill();
  double GetHeight();
  LONG GetId();  // Unique within the document.
  HostLayerPtr GetLayer();
  VARIANT_BOOL GetLocked();
  HostObjectDataPtr GetObjectData();
  HostOutlinePtr GetOutline();
  HRESULT GetPosition(double* x, double* y);  // At the document's reference point.
  double GetPositionX();
  double GetPositionY();
  HostPowerClipPtr GetPowerClip();  // Null when the shape holds no PowerClip contents.
  HostShapesPtr GetShapes();
  HostTextPtr GetText();
  // 1 rectangle, 2 ellipse, 3 curve, 4 polygon, 5 bitmap, 6 text, 7 group, 9 guideline, 20
  // dimension.
  LONG GetType();
  double GetWidth();
  HRESULT PrepareEllipseForCurves();
  HRESULT Scallop(double radius, VARIANT_BOOL combineSmooth);
  HRESULT Select();  // Makes this shape the selection.
  HRESULT SetBoundingBox(double x, double y, double width, double height, VARIANT_BOOL keepAspect,
                         LONG referencePoint);
  HRESULT SetHeight(double height);
  HRESULT SetLocked(VARIANT_BOOL locked);
  HRESULT SetPosition(double x, double y);  // At the document's reference point.
  HRESULT SetPositionByAnchor(LONG referencePoint, double x, double y);
  HRESULT SetWidth(double width);
};

// The contents that a shape clips.
struct HostPowerClip : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_GetShapes(HostShapes** result) = 0;

  HostShapesPtr GetShapes();
};
