// Parses a query into checked nodes.
#pragma once

#include <string_view>

#include "node.h"

namespace hostsim::query {

// Throws model::HostError (E_INVALIDARG) naming the position of the first fault.
NodePtr ParseExpression(std::u16string_view query);

}  // namespace hostsim::query
