/*
 * Keeps a fountain's colour ramp. The start and end colours sit outside the list of intermediate
 * stops, at fixed positions 0 and 100. AddStop keeps that list sorted by position, and Ramp joins
 * all three into one list.
 */
#include "hostsim/model/fill.h"

#include <algorithm>

#include "hostsim/model/host_error.h"

namespace hostsim::model {

std::vector<ColourStop> Fountain::Ramp() const {
  std::vector<ColourStop> all;
  all.reserve(stops.size() + 2);
  all.push_back({start, 0});
  all.insert(all.end(), stops.begin(), stops.end());
  all.push_back({end, 100});
  return all;
}

void Fountain::AddStop(const Colour& colour, int position) {
  if (position < 0 || position > 100) {
    throw HostError(E_INVALIDARG,
                    "Colour stop position " + std::to_string(position) + " is outside 0 to 100");
  }
  // Positions 0 and 100 replace the end colours instead of adding a stop.
  if (position == 0) {
    start = colour;
  } else if (position == 100) {
    end = colour;
  } else {
    // upper_bound puts a new stop after any stop at the same position. With stops at 30 and 50, a
    // new stop at 50 lands after the existing 50.
    auto at = std::upper_bound(stops.begin(), stops.end(), position,
                               [](int p, const ColourStop& s) { return p < s.position; });
    stops.insert(at, {colour, position});
  }
}

}  // namespace hostsim::model
