// Unit codes of the host and the conversion of lengths between a unit and the host's
// internal unit. The host keeps every length in millimetres and converts on each get and set.
#pragma once

namespace hostsim::model {

inline constexpr int kUnitInch = 1;
inline constexpr int kUnitFoot = 2;
inline constexpr int kUnitMillimetre = 3;
inline constexpr int kUnitCentimetre = 4;
inline constexpr int kUnitPixel = 5;  // 1/96 inch
inline constexpr int kUnitPoint = 14;

bool IsUnitCode(int code);

// Throws HostError (E_INVALIDARG) for a code that is not a unit.
void RequireUnitCode(int code);

// Millimetres in one `unit`. Precondition: IsUnitCode(unit).
double MillimetresPer(int unit);

// A length given in `unit` as the internal unit, and back.
double ToInternal(double value, int unit);
double FromInternal(double internal, int unit);

}  // namespace hostsim::model
