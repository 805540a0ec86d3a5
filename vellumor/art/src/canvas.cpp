/*
 * Rasterises shapes, given as point-inside tests, onto a grid of premultiplied colour. Fill tests
 * each pixel of a clipped box at a 4 x 4 grid of sub-points and turns the hit count into coverage.
 * It asks the paint for one colour at the pixel centre and hands both to Blend, which composites
 * source-over. At undoes the premultiplication on the way out. The shape and paint builders return
 * lambdas that capture their arguments by value or by move, so they outlive the call that made
 * them.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// Sub-samples per pixel side; 4 gives 16 tests a pixel and coverage in steps of 1/16.
constexpr int kSamples = 4;

// Projects the point onto the segment, clamps the projection to the segment's ends and returns the
// distance to that nearest point; a zero-length segment measures to its start. Example: point
// (3,1) against segment (0,0)-(2,0) gives t = 1.5, clamped to 1, so the nearest point is (2,0) and
// the distance is sqrt(2).
double DistanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax;
  const double dy = by - ay;
  const double length = dx * dx + dy * dy;
  double t = length > 0 ? ((px - ax) * dx + (py - ay) * dy) / length : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double x = ax + t * dx - px;
  const double y = ay + t * dy - py;
  return std::sqrt(x * x + y * y);
}

// Clamping the point into the rectangle shrunk by the radius finds the nearest corner-circle
// centre. Along the straight parts the clamp leaves the point unchanged, so the distance is 0 and
// the test passes.
bool InsideRounded(double x, double y, double left, double top, double right, double bottom,
                   double radius) {
  if (x < left || x > right || y < top || y > bottom) return false;
  const double cx = std::clamp(x, left + radius, right - radius);
  const double cy = std::clamp(y, top + radius, bottom - radius);
  const double dx = x - cx;
  const double dy = y - cy;
  return dx * dx + dy * dy <= radius * radius;
}

}  // namespace

// Example: 0xFF8000 gives r 1, g 128/255 ≈ 0.502, b 0.
Colour Rgb(unsigned rgb, double alpha) {
  return Colour{((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                alpha};
}

Colour Mix(const Colour& from, const Colour& to, double t) {
  // The clamp is what keeps a gradient flat at its end colours beyond y0 and y1.
  t = std::clamp(t, 0.0, 1.0);
  return Colour{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

Shape RoundedRect(double left, double top, double right, double bottom, double radius) {
  return [=](double x, double y) { return InsideRounded(x, y, left, top, right, bottom, radius); };
}

Shape Circle(double cx, double cy, double radius) {
  return [=](double x, double y) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
  };
}

Shape Stroke(std::vector<std::pair<double, double>> points, double width) {
  // Comparing against half the width makes the band `width` wide overall. A single point draws
  // nothing, since the loop needs two.
  return [points = std::move(points), half = width / 2](double x, double y) {
    for (std::size_t i = 1; i < points.size(); ++i) {
      if (DistanceToSegment(x, y, points[i - 1].first, points[i - 1].second, points[i].first,
                            points[i].second) <= half)
        return true;
    }
    return false;
  };
}

Shape RoundedFrame(double left, double top, double right, double bottom, double radius,
                   double width) {
  // A point is in the ring when it is inside the outer rounded box but not inside the box inset by
  // `width`. The inner corner radius shrinks by the same amount, but not below 0, so the ring
  // keeps an even thickness round the corners.
  return [=](double x, double y) {
    return InsideRounded(x, y, left, top, right, bottom, radius) &&
           !InsideRounded(x, y, left + width, top + width, right - width, bottom - width,
                          std::max(0.0, radius - width));
  };
}

Shape Polygon(std::vector<std::pair<double, double>> points) {
  return [points = std::move(points)](double x, double y) {
    bool inside = false;
    // Even-odd ray casting: each edge that straddles the point's y and crosses to the right of it
    // flips the result. j starts at the last point so the closing edge is tested; with no points
    // the loop does not run and the answer is false.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const auto [xi, yi] = points[i];
      const auto [xj, yj] = points[j];
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
  };
}

Paint Solid(const Colour& colour) {
  return [colour](double, double) { return colour; };
}

Paint VerticalGradient(double y0, const Colour& top, double y1, const Colour& bottom) {
  return [=](double, double y) { return Mix(top, bottom, (y - y0) / (y1 - y0)); };
}

// Starts fully transparent; since pixels hold premultiplied colour, transparent is all zero.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width * height), Colour{0, 0, 0, 0}) {}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
  Fill(shape, paint, 0, 0, width_, height_);
}

void Canvas::Fill(const Shape& shape, const Paint& paint, int left, int top, int right,
                  int bottom) {
  // The box is clipped to the canvas so the shape is never sampled outside it; an empty or
  // inverted box draws nothing.
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width_);
  bottom = std::min(bottom, height_);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // Sub-points sit at the centres of a 4 x 4 grid, at x + 0.125, 0.375, 0.625 and 0.875
          // (and likewise for y).
          if (shape(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples)) ++hits;
        }
      }
      // The paint is read once, at the pixel centre. Example: 4 hits out of 16 gives a coverage of
      // 0.25.
      if (hits > 0) Blend(x, y, paint(x + 0.5, y + 0.5), hits / double(kSamples * kSamples));
    }
  }
}

void Canvas::Blend(int x, int y, const Colour& colour, double coverage) {
  // Points off the canvas are dropped, which lets glyph drawing run past the edges.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Colour& d = pixels_[static_cast<std::size_t>(y * width_ + x)];
  // Source-over in premultiplied form, where the source's effective opacity is its alpha times
  // coverage. Example: alpha 0.8 at coverage 0.5 over an empty pixel leaves a = 0.4 and a stored
  // red of 0.4 times the source red.
  const double a = colour.a * coverage;
  d.r = colour.r * a + d.r * (1 - a);
  d.g = colour.g * a + d.g * (1 - a);
  d.b = colour.b * a + d.b * (1 - a);
  d.a = a + d.a * (1 - a);
}

Colour Canvas::At(int x, int y) const {
  const Colour& p = pixels_[static_cast<std::size_t>(y * width_ + x)];
  // Fully transparent pixels return zero rather than dividing by a zero alpha.
  if (p.a <= 0) return Colour{0, 0, 0, 0};
  return Colour{p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

}  // namespace art
