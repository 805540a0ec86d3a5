// What HostShape::Evaluate hands back for a value of the query language.
#pragma once

#include <oaidl.h>

#include "hostsim/query/query.h"

namespace hostsim::com {

// Nothing as VT_EMPTY, true or false as VT_BOOL, a whole number that fits as VT_I4 (type codes,
// lengths of texts), any other number as VT_R8 and a text as VT_BSTR.
// Precondition: `result` is initialised and empty. Throws model::HostError when out of memory.
void ToVariant(const query::QueryValue& value, VARIANT& result);

}  // namespace hostsim::com
