// The text shapes of a collection, found depth-first through groups and PowerClip contents.
#pragma once

#include <host/host.h>

// A new range (made through g_pPlugin's application) with the texts of `shapes` in the order
// they are met: a group's texts at the group's place, a shape's PowerClip texts right after
// the shape. The collection's count is read anew before each item.
HostShapeRangePtr CollectTextShapes(HostShapes* shapes);
