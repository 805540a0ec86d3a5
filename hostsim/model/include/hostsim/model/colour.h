// A colour as the host holds it: RGB with channels 0 to 255, or CMYK with 0 to 100.
#pragma once

#include <array>
#include <string>

namespace hostsim::model {

enum class ColourModel { Rgb, Cmyk };

struct Colour {
  ColourModel model = ColourModel::Cmyk;
  std::array<int, 4> values{0, 0, 0, 100};  // r g b - or c m y k

  // Both throw HostError (E_INVALIDARG) for a channel out of range.
  static Colour Rgb(int red, int green, int blue);
  static Colour Cmyk(int cyan, int magenta, int yellow, int black);

  // The screen colour, for drawing: CMYK by the simple complement formula.
  std::array<int, 3> ToRgb() const;
  // "RGB(r,g,b)" or "CMYK(c,m,y,k)": the form the call log and the JSON writer use.
  std::string Describe() const;

  bool operator==(const Colour&) const = default;
};

}  // namespace hostsim::model
