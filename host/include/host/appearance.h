// Fills, fountains, colours, outlines and style attributes.
//
// Raw operations return HRESULT and give their result through the last parameter; the
// wrapper of the same name without "raw_" raises the host error instead (see call.h).
#pragma once

#include <host/interfaces.h>

// The fill of a shape.
struct HostFill : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_ApplyFountainFill(HostColour* start, HostColour* end,
                                                          LONG type, double angle, LONG steps,
                                                          LONG edgePad, LONG midpoint,
                                                          LONG blendType, LONG centreOffsetX,
                                                          LONG centreOffsetY,
                                                          HostFountain** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_ApplyUniformFill(HostColour* colour) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetFountain(HostFountain** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetUniformColour(HostColour** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_SetUniformColour(HostColour* colour) = 0;

  // Type 1 linear, 2 radial, 3 conical, 4 square; angle in degrees; midpoint 1 to 100; centre
  // offsets in percent.
  HostFountainPtr ApplyFountainFill(HostColour* start, HostColour* end, LONG type, double angle,
                                    LONG steps, LONG edgePad, LONG midpoint, LONG blendType,
                                    LONG centreOffsetX, LONG centreOffsetY);
  HRESULT ApplyUniformFill(HostColour* colour);
  HostFountainPtr GetFountain();
  // The colour of a uniform fill, changed in place by its own operations.
  HostColourPtr GetUniformColour();
  HRESULT SetUniformColour(HostColour* colour);
};

// A fountain fill.
struct HostFountain : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_GetColourStops(HostColourStops** result) = 0;

  HostColourStopsPtr GetColourStops();
};

// The colours between a fountain's start and end.
struct HostColourStops : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_AddStop(HostColour* colour, LONG position) = 0;

  HRESULT AddStop(HostColour* colour, LONG position);  // Position 0 to 100.
};

// A colour.
struct HostColour : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_CopyFrom(HostColour* source) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_SetCmyk(LONG cyan, LONG magenta, LONG yellow,
                                                LONG black) = 0;

  HRESULT CopyFrom(HostColour* source);
  HRESULT SetCmyk(LONG cyan, LONG magenta, LONG yellow, LONG black);
};

// The outline of a shape.
struct HostOutline : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_SetType(LONG type) = 0;

  HRESULT SetType(LONG type);  // 0: no outline.
};

// A set of style attributes.
struct HostAttributeSet : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_CopyFrom(HostAttributeSet* source) = 0;

  HRESULT CopyFrom(HostAttributeSet* source);
};
