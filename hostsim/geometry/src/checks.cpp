#include "checks.h"

#include <algorithm>
#include <cmath>

#include "hostsim/model/host_error.h"

namespace hostsim::geometry {

const model::Shape& unlockedShape(const model::Document& doc, model::ShapeId id) {
  const model::Shape& s = doc.content().shape(id);
  if (s.locked)
    throw model::HostError(E_ACCESSDENIED, "The shape " + std::to_string(id) + " is locked");
  return s;
}

void refuse(model::ShapeKind kind, const std::string& what) {
  const std::string_view word = model::kindName(kind);
  const bool vowel = word.find_first_of("aeiou") == 0;
  throw model::HostError(E_FAIL,
                         std::string(vowel ? "An " : "A ") + std::string(word) + " " + what);
}

double distanceIn(const model::Document& doc, double value, const char* what) {
  if (!std::isfinite(value) || value < 0) {
    throw model::HostError(E_INVALIDARG, std::string(what) + " must be a number not below 0");
  }
  return doc.toInternal(value);
}

std::size_t indexInParent(const model::Document& doc, model::ShapeId id) {
  const auto parent = doc.content().parentOf(id);
  if (!parent)
    throw model::HostError(E_FAIL, "The shape " + std::to_string(id) + " has been deleted");
  const auto& siblings = doc.content().children(*parent);
  return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), id) -
                                  siblings.begin());
}

}  // namespace hostsim::geometry
