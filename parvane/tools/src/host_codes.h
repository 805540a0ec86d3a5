// The host's codes that the drawing tools pass and compare.
#pragma once

#include <host/host.h>

// HostShape::GetType
constexpr LONG kTextShape = 6;
constexpr LONG kGroupShape = 7;

// HostDocument::SetAnchorPoint
constexpr LONG kAnchorTopLeft = 3;
constexpr LONG kAnchorCentre = 9;

// The fixed arguments of HostFill::ApplyFountainFill: steps, edge pad and blend.
constexpr LONG kFountainSteps = 999;
constexpr LONG kFountainEdgePad = 0;
constexpr LONG kFountainBlend = 3;
