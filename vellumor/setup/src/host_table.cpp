#include "host_table.h"

#include <string_view>

std::vector<HostEntry>& HostTable() {
  static std::vector<HostEntry> table;
  return table;
}

// Id 322 stands three times; nothing looks a box up by its id. The last label names "X9".
const std::array<HostVersionRow, kHostEntries> kHostVersionRows = {{
    {u"X4", 218, u"\u3000X4"},
    {u"X5", 219, u"\u3000X5"},
    {u"X6", 320, u"\u3000X6"},
    {u"X7", 321, u"\u3000X7"},
    {u"X8", 322, u"\u3000X8"},
    {u"19", 322, u"\u300019"},
    {u"X6 64位", 323, u"\u3000X6_64位"},
    {u"X7 64位", 324, u"\u3000X7_64位"},
    {u"X8 64位", 325, u"\u3000X8_64位"},
    {u"19_64位", 322, u"\u3000X9_64位"},
}};

namespace {

bool IsDriveLetter(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// "X:\" or "X:/" at the start of `path`.
bool StartsWithDrive(std::u16string_view path) {
  return path.size() >= 3 && IsDriveLetter(path[0]) && path[1] == u':' &&
         (path[2] == u'\\' || path[2] == u'/');
}

}  // namespace

bool HasUsableRoot(const HostEntry& entry) {
  std::u16string_view root = entry.root;
  // "\\?\" only asks Windows to take the rest as it stands; slashes are no separators there.
  constexpr std::u16string_view kVerbatim = u"\\\\?\\";
  if (root.starts_with(kVerbatim)) {
    root.remove_prefix(kVerbatim.size());
    if (root.size() >= 3 && root[2] == u'/') return false;
  }
  return entry.found != 0 && StartsWithDrive(root);
}
