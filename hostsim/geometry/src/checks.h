// Checks shared by the shape operations; each throws model::HostError.
#pragma once

#include <string>

#include "hostsim/model/document.h"

namespace hostsim::geometry {

// The shape, which must exist and not be locked.
const model::Shape& UnlockedShape(const model::Document& doc, model::ShapeId id);

// "A <kind> <what>" as a host error with E_FAIL.
[[noreturn]] void Refuse(model::ShapeKind kind, const std::string& what);

// A length in the document unit, which must be finite and not below 0, in the internal unit.
double DistanceIn(const model::Document& doc, double value, const char* what);

// Where a shape stands among its container's children.
std::size_t IndexInParent(const model::Document& doc, model::ShapeId id);

}  // namespace hostsim::geometry
