// Where restoring and deleting look for the curves made from texts.
#pragma once

#include <host/host.h>

#include "shape_collector.h"

namespace ostrabel {

// Curves whose "Text" object data is not empty: those made from a text.
inline constexpr const char* kCurvesFromTexts =
    "@com.ObjectData('Text').value.tostring().Length() > 0";

// The selection when it holds a shape, else every page. Raises the host error.
Scope ScopeOfCommand(HostApplication& app);

}  // namespace ostrabel
