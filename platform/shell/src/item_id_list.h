// The item identifier lists this shell hands out: one item holding a tag and the item's
// text (a file-system path, or a shell namespace name such as "::{GUID}" for an item
// outside the file system), then the zero count that ends every list.
#pragma once

#include <shlobj.h>

#include <optional>
#include <string>

namespace shell {

struct ShellItem {
  std::u16string text;
  bool inFileSystem;
};

// A new list (CoTaskMemAlloc) for `item`; null when memory ran out.
PIDLIST_ABSOLUTE MakeItemList(const ShellItem& item);
// The item of a list made by MakeItemList; nullopt for null or a list of another kind.
std::optional<ShellItem> ReadItemList(PCIDLIST_ABSOLUTE list);

}  // namespace shell
