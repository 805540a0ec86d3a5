#include "host_table.h"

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

bool HasUsableRoot(const HostEntry& entry) {
  const std::u16string& root = entry.root;
  const bool drive =
      root.size() >= 3 &&
      ((root[0] >= u'A' && root[0] <= u'Z') || (root[0] >= u'a' && root[0] <= u'z')) &&
      root[1] == u':' && root[2] == u'\\';
  return entry.found != 0 && drive;
}
