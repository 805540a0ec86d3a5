// Every shape matching a host query, in the selection or on every page of the active
// document, including shapes inside groups and inside PowerClip contents at any depth, and
// never a guideline. All matching is done by the host's queries.
#pragma once

#include <host/host.h>

namespace ostrabel {

enum class Scope : LONG {
  AllPages = 1,   // every page of the active document; the active page stays active
  Selection = 4,  // the shapes of the current selection
};

// The shapes matched by `query` (not empty) in `scope`, as a new range. A page, a PowerClip
// container or a group whose search fails is skipped; a host error in reaching the selection,
// the active page, the page count or the groups raises the host error.
HostShapeRangePtr CollectShapes(HostApplication& app, Scope scope, const _bstr_t& query);

// Shape `index` (1-based) of a range; raises the host error when there is none.
HostShapePtr ShapeAt(HostShapeRange& range, LONG index);

}  // namespace ostrabel
