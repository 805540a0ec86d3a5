// Which cursor or icon a handle stands for, so tests can read what the desktop shows.
#pragma once

#include <windef.h>

#include <optional>
#include <string>

namespace desktop {

struct CursorIdentity {
  HINSTANCE module;     // null for the desktop's own cursors (IDC_*) and icons (IDI_*)
  WORD id;              // the resource number, 0 when named
  std::u16string name;  // the resource name when it is not a number
  bool icon;            // an icon rather than a cursor
};

std::optional<CursorIdentity> DescribeCursor(HCURSOR cursor);

}  // namespace desktop
