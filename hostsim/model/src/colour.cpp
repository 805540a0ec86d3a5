/*
 * Builds colours in the RGB or CMYK model from range-checked channel values, converts either model
 * to an RGB triple, and formats a colour as text such as RGB(10,20,30). A channel out of range
 * raises HostError with E_INVALIDARG, so no colour is made from it.
 */
#include "hostsim/model/colour.h"

#include <cmath>

#include "hostsim/model/host_error.h"

namespace hostsim::model {

namespace {

void RequireChannel(int value, int maximum, const char* what) {
  if (value < 0 || value > maximum) {
    throw HostError(E_INVALIDARG, std::string(what) + " channel " + std::to_string(value) +
                                      " is outside 0 to " + std::to_string(maximum));
  }
}

}  // namespace

Colour Colour::Rgb(int red, int green, int blue) {
  for (int v : {red, green, blue}) RequireChannel(v, 255, "RGB");
  // The unused fourth value is 0, so values always holds four entries. Describe prints only the
  // first three for RGB.
  return {ColourModel::Rgb, {red, green, blue, 0}};
}

Colour Colour::Cmyk(int cyan, int magenta, int yellow, int black) {
  for (int v : {cyan, magenta, yellow, black}) RequireChannel(v, 100, "CMYK");
  return {ColourModel::Cmyk, {cyan, magenta, yellow, black}};
}

std::array<int, 3> Colour::ToRgb() const {
  if (model == ColourModel::Rgb) return {values[0], values[1], values[2]};
  // Each RGB channel is 255·(1−v/100)·(1−k/100), rounded. For example, cyan 20 with black 50 gives
  // 255·0.8·0.5 = 102.
  const double k = values[3] / 100.0;
  auto channel = [k](int v) {
    return static_cast<int>(std::lround(255.0 * (1.0 - v / 100.0) * (1.0 - k)));
  };
  return {channel(values[0]), channel(values[1]), channel(values[2])};
}

std::string Colour::Describe() const {
  auto v = [this](int i) { return std::to_string(values[i]); };
  if (model == ColourModel::Rgb) return "RGB(" + v(0) + "," + v(1) + "," + v(2) + ")";
  return "CMYK(" + v(0) + "," + v(1) + "," + v(2) + "," + v(3) + ")";
}

}  // namespace hostsim::model
