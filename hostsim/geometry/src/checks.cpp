/*
 * Validators shared by the shape operations, each reporting a failed check by throwing
 * model::HostError with an HRESULT code and a readable message.
 */
#include "checks.h"

#include <algorithm>
#include <cmath>

#include "hostsim/model/host_error.h"

namespace hostsim::geometry {

const model::Shape& UnlockedShape(const model::Document& doc, model::ShapeId id) {
  const model::Shape& s = doc.Content().GetShape(id);
  if (s.locked)
    throw model::HostError(E_ACCESSDENIED, "The shape " + std::to_string(id) + " is locked");
  return s;
}

void Refuse(model::ShapeKind kind, const std::string& what) {
  const std::string_view word = model::KindName(kind);
  // Only the first letter is tested, and only in lowercase: "ellipse" gives "An ellipse ...", and
  // "rectangle" gives "A rectangle ...".
  const bool vowel = word.find_first_of("aeiou") == 0;
  throw model::HostError(E_FAIL,
                         std::string(vowel ? "An " : "A ") + std::string(word) + " " + what);
}

double DistanceIn(const model::Document& doc, double value, const char* what) {
  // NaN and both infinities fail isfinite; negative zero passes, since -0 < 0 is false.
  if (!std::isfinite(value) || value < 0) {
    throw model::HostError(E_INVALIDARG, std::string(what) + " must be a number not below 0");
  }
  return doc.ToInternal(value);
}

std::size_t IndexInParent(const model::Document& doc, model::ShapeId id) {
  const auto parent = doc.Content().ParentOf(id);
  if (!parent)
    throw model::HostError(E_FAIL, "The shape " + std::to_string(id) + " has been deleted");
  const auto& siblings = doc.Content().Children(*parent);
  // An id missing from its parent's child list yields siblings.size().
  return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), id) -
                                  siblings.begin());
}

}  // namespace hostsim::geometry
