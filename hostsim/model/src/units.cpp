/*
 * Converts lengths between the document's unit codes and millimetres, the internal length.
 */
#include "hostsim/model/units.h"

#include "hostsim/model/host_error.h"

namespace hostsim::model {

bool IsUnitCode(int code) {
  switch (code) {
    case kUnitInch:
    case kUnitFoot:
    case kUnitMillimetre:
    case kUnitCentimetre:
    case kUnitPixel:
    case kUnitPoint:
      return true;
    default:
      return false;
  }
}

void RequireUnitCode(int code) {
  if (!IsUnitCode(code)) throw HostError(E_INVALIDARG, "Unknown unit code " + std::to_string(code));
}

// Any code not listed, millimetres included, returns a factor of 1.
double MillimetresPer(int unit) {
  switch (unit) {
    case kUnitInch:
      return 25.4;
    case kUnitFoot:
      return 304.8;
    case kUnitCentimetre:
      return 10.0;
    case kUnitPixel:
      // 96 pixels and 72 points each make an inch, so 96 px is 25.4 mm.
      return 25.4 / 96.0;
    case kUnitPoint:
      return 25.4 / 72.0;
    default:
      return 1.0;
  }
}

// Millimetres skip the multiplication. For other units, 2 inches becomes 50.8.
double ToInternal(double value, int unit) {
  return unit == kUnitMillimetre ? value : value * MillimetresPer(unit);
}

double FromInternal(double internal, int unit) {
  return unit == kUnitMillimetre ? internal : internal / MillimetresPer(unit);
}

}  // namespace hostsim::model
