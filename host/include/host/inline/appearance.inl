// Wrappers of appearance.h.
#pragma once

#include <host/call.h>

inline HostFountainPtr HostFill::ApplyFountainFill(HostColour* start, HostColour* end, LONG type,
                                                   double angle, LONG steps, LONG edgePad,
                                                   LONG midpoint, LONG blendType,
                                                   LONG centreOffsetX, LONG centreOffsetY) {
  return host_call::Get(this, &HostFill::raw_ApplyFountainFill, start, end, type, angle, steps,
                        edgePad, midpoint, blendType, centreOffsetX, centreOffsetY);
}
inline HRESULT HostFill::ApplyUniformFill(HostColour* colour) {
  return host_call::Call(this, &HostFill::raw_ApplyUniformFill, colour);
}
inline HostFountainPtr HostFill::GetFountain() {
  return host_call::Get(this, &HostFill::raw_GetFountain);
}
inline HostColourPtr HostFill::GetUniformColour() {
  return host_call::Get(this, &HostFill::raw_GetUniformColour);
}
inline HRESULT HostFill::SetUniformColour(HostColour* colour) {
  return host_call::Call(this, &HostFill::raw_SetUniformColour, colour);
}

inline HostColourStopsPtr HostFountain::GetColourStops() {
  return host_call::Get(this, &HostFountain::raw_GetColourStops);
}

inline HRESULT HostColourStops::AddStop(HostColour* colour, LONG position) {
  return host_call::Call(this, &HostColourStops::raw_AddStop, colour, position);
}

inline HRESULT HostColour::CopyFrom(HostColour* source) {
  return host_call::Call(this, &HostColour::raw_CopyFrom, source);
}
inline HRESULT HostColour::SetCmyk(LONG cyan, LONG magenta, LONG yellow, LONG black) {
  return host_call::Call(this, &HostColour::raw_SetCmyk, cyan, magenta, yellow, black);
}

inline HRESULT HostOutline::SetType(LONG type) {
  return host_call::Call(this, &HostOutline::raw_SetType, type);
}

inline HRESULT HostAttributeSet::CopyFrom(HostAttributeSet* source) {
  return host_call::Call(this, &HostAttributeSet::raw_CopyFrom, source);
}
