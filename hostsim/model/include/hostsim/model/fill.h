// Fills: none, uniform, or fountain with its colour stops.
#pragma once

#include <vector>

#include "hostsim/model/colour.h"

namespace hostsim::model {

struct ColourStop {
  Colour colour;
  int position = 0;  // 0 to 100
  bool operator==(const ColourStop&) const = default;
};

// Fountain types: 1 linear, 2 radial, 3 conical, 4 square. The offsets are percent of the
// half size; blend mode 3 is "direct". Made field by field ({.type = 2, .start = ...}); the
// fields left out keep the defaults below.
struct Fountain {
  int type = 1;
  double angle = 0;
  int steps = 256;
  double edgePad = 0;
  int midpoint = 50;
  int blendMode = 3;
  double offsetX = 0;
  double offsetY = 0;
  Colour start{};
  Colour end{};
  std::vector<ColourStop> stops{};  // between start and end, ordered by position

  // The whole ramp: start at 0, the stops, end at 100.
  std::vector<ColourStop> Ramp() const;
  // Adds a stop; position 0 replaces the start colour and 100 the end colour. A stop at a
  // position already present goes after it. Throws HostError for a position outside 0 to 100.
  void AddStop(const Colour& colour, int position);

  bool operator==(const Fountain&) const = default;
};

enum class FillKind { None, Uniform, Fountain };

struct Fill {
  FillKind kind = FillKind::None;
  Colour uniform;  // meaningful when kind is Uniform; kept as the last uniform colour otherwise
  Fountain fountain;

  static Fill None() { return {}; }
  static Fill Solid(const Colour& colour) { return {FillKind::Uniform, colour, {}}; }

  bool operator==(const Fill&) const = default;
};

// Outline type 0 is no outline, 1 a solid line. Width in the internal unit.
struct Outline {
  int type = 1;
  double width = 0.2;
  Colour colour;

  bool operator==(const Outline&) const = default;
};

}  // namespace hostsim::model
