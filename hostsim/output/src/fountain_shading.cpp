/*
 * Works out a fountain's geometry from the shape's box once, in the constructor: the shifted
 * centre, the angle in radians, the linear length and the reach. ParameterAt then maps a page
 * point to 0 to 1 using that geometry. ColourAt maps such a parameter to a colour on the
 * fountain's ramp, so callers use the two in that order.
 */
#include "fountain_shading.h"

#include <algorithm>
#include <cmath>

namespace hostsim::output {

namespace {

constexpr double kTiny = 1e-9;

// `f` (0 to 1) bent so that `midpoint` (0 to 1) maps to one half.
double Bend(double f, double midpoint) {
  // Clamping keeps log(m) away from log 0 and from log 1 = 0, which would divide by zero. The
  // exponent is log 0.5 / log m: a midpoint of 0.25 gives 0.5, so f 0.25 maps to √0.25 = 0.5.
  const double m = std::clamp(midpoint, 0.01, 0.99);
  if (f <= 0) return 0;
  return std::pow(f, std::log(0.5) / std::log(m));
}

}  // namespace

FountainShading::FountainShading(const model::Fountain& fountain, const model::Rect& box)
    : fountain_(fountain), angle_(fountain.angle * M_PI / 180) {
  const double halfWidth = box.Width() / 2, halfHeight = box.Height() / 2;
  const model::Point middle = box.Centre();
  centre_ = {middle.x + halfWidth * fountain.offsetX / 100,
             middle.y + halfHeight * fountain.offsetY / 100};
  const double dx = std::cos(angle_), dy = std::sin(angle_);
  // The box's extent along the angle: a 10 by 10 box at 45 degrees gives 7.07 + 7.07 ≈ 14.14.
  // kTiny keeps the later divisions finite.
  length_ = std::max(std::abs(box.Width() * dx) + std::abs(box.Height() * dy), kTiny);
  const model::Point corners[] = {
      {box.left, box.bottom}, {box.left, box.top}, {box.right, box.bottom}, {box.right, box.top}};
  reach_ = kTiny;
  // Radial and conical fountains take the farthest corner's distance; square fountains take the
  // larger offset along the turned axes.
  for (const model::Point& c : corners) {
    const double x = c.x - centre_.x, y = c.y - centre_.y;
    if (fountain.type == 4) {
      const double u = x * dx + y * dy, v = -x * dy + y * dx;
      reach_ = std::max(reach_, std::max(std::abs(u), std::abs(v)));
    } else {
      reach_ = std::max(reach_, std::hypot(x, y));
    }
  }
}

model::Point FountainShading::LinearStart() const {
  return {centre_.x - std::cos(angle_) * length_ / 2, centre_.y - std::sin(angle_) * length_ / 2};
}

model::Point FountainShading::LinearEnd() const {
  return {centre_.x + std::cos(angle_) * length_ / 2, centre_.y + std::sin(angle_) * length_ / 2};
}

double FountainShading::ParameterAt(model::Point p) const {
  const double x = p.x - centre_.x, y = p.y - centre_.y;
  const double dx = std::cos(angle_), dy = std::sin(angle_);
  double t = 0;
  switch (fountain_.type) {
    case 2:
      t = std::hypot(x, y) / reach_;
      break;
    case 3: {
      const double turn = std::atan2(-x * dy + y * dx, x * dx + y * dy);  // -pi to pi
      // 0 along the angle and 1 opposite it, the same on either side.
      t = std::abs(turn) / M_PI;
      break;
    }
    case 4:
      t = std::max(std::abs(x * dx + y * dy), std::abs(-x * dy + y * dx)) / reach_;
      break;
    default:
      t = (x * dx + y * dy) / length_ + 0.5;
  }
  return std::clamp(t, 0.0, 1.0);
}

std::array<int, 3> FountainShading::ColourAt(double t) const {
  const std::vector<model::ColourStop> ramp = fountain_.Ramp();
  const double at = std::clamp(t, 0.0, 1.0) * 100;
  std::size_t upper = 1;
  while (upper + 1 < ramp.size() && ramp[upper].position < at) ++upper;
  const model::ColourStop& a = ramp[upper - 1];
  const model::ColourStop& b = ramp[upper];
  const double span = b.position - a.position;
  // Two stops at one position give the later stop's colour.
  const double f = span > 0 ? std::clamp((at - a.position) / span, 0.0, 1.0) : 1.0;
  const double bent = Bend(f, fountain_.midpoint / 100.0);
  const auto ca = a.colour.ToRgb();
  const auto cb = b.colour.ToRgb();
  std::array<int, 3> mixed{};
  for (std::size_t i = 0; i < 3; ++i)
    mixed[i] = static_cast<int>(std::lround(ca[i] + (cb[i] - ca[i]) * bent));
  return mixed;
}

}  // namespace hostsim::output
