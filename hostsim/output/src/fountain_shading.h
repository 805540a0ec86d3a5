// How a fountain fill shades a shape: where each point of the page lies along the fountain
// (its ramp parameter, 0 at the start colour and 1 at the end colour) and the colour at each
// parameter. The SVG writer and the page raster draw fountains from it alike.
#pragma once

#include <array>

#include "hostsim/model/fill.h"
#include "hostsim/model/geometry.h"

namespace hostsim::output {

class FountainShading {
 public:
  // `box`: the shape's extent in page coordinates (y upwards).
  FountainShading(const model::Fountain& fountain, const model::Rect& box);

  // The centre: the box's, moved by the offsets (percent of the half width and height).
  model::Point Centre() const { return centre_; }
  // The fountain's angle in radians, counter-clockwise from the right.
  double Angle() const { return angle_; }
  // Linear: the points of parameters 0 and 1, on the line through the centre along the
  // angle, as far apart as the box is long in that direction.
  model::Point LinearStart() const;
  model::Point LinearEnd() const;
  // Radial, conical and square: the distance from the centre of parameter 1 (the farthest
  // corner's distance; along the square's own axes for a square fountain).
  double Reach() const { return reach_; }

  // The ramp parameter at a page point, 0 to 1: linear along the angle; radial by the
  // distance from the centre; conical by the turn away from the angle's direction, either
  // way round, half a turn being 1; square by the larger distance along the square's sides,
  // the square turned by the angle.
  double ParameterAt(model::Point p) const;

  // The colour at parameter `t` (0 to 1): the ramp of start, stops and end, each blend
  // between two neighbours bent so that the midpoint (percent of the way) is half-way in
  // colour; 50 blends evenly.
  std::array<int, 3> ColourAt(double t) const;

 private:
  model::Fountain fountain_;
  model::Point centre_;
  double angle_ = 0;
  double length_ = 1;  // linear: the box's extent along the angle
  double reach_ = 1;
};

}  // namespace hostsim::output
