// A small anti-aliased raster canvas for drawing the setup program's pictures: shapes are
// inside-tests sampled 4 x 4 times a pixel, painted with a colour function, and composited
// over what is there.
#pragma once

#include <functional>
#include <vector>

namespace art {

// Straight (not premultiplied) colour, each part 0 to 1.
struct Colour {
  double r = 0, g = 0, b = 0, a = 1;
};

// A colour from 0xRRGGBB and an opacity.
Colour Rgb(unsigned rgb, double alpha = 1.0);
Colour Mix(const Colour& from, const Colour& to, double t);

// True when the point (pixel coordinates, y down) is inside the shape.
using Shape = std::function<bool(double x, double y)>;
// The colour of the paint at a point.
using Paint = std::function<Colour(double x, double y)>;

Shape RoundedRect(double left, double top, double right, double bottom, double radius);
Shape Circle(double cx, double cy, double radius);
// Points within half the width of the polyline.
Shape Stroke(std::vector<std::pair<double, double>> points, double width);
// The outline of a rounded rectangle, `width` wide, inside its edge.
Shape RoundedFrame(double left, double top, double right, double bottom, double radius,
                   double width);
Shape Polygon(std::vector<std::pair<double, double>> points);

Paint Solid(const Colour& colour);
// From `top` at y0 to `bottom` at y1, flat outside.
Paint VerticalGradient(double y0, const Colour& top, double y1, const Colour& bottom);

class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // Paints the shape, limited to the box [left, right) x [top, bottom) of pixels.
  void Fill(const Shape& shape, const Paint& paint, int left, int top, int right, int bottom);
  void Fill(const Shape& shape, const Paint& paint);
  // Composites one pixel with a coverage of 0 to 1.
  void Blend(int x, int y, const Colour& colour, double coverage);

  // Straight colour of a pixel.
  Colour At(int x, int y) const;

 private:
  int width_;
  int height_;
  std::vector<Colour> pixels_;  // premultiplied
};

}  // namespace art
