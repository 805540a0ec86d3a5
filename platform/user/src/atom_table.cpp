/*
 * Keeps the process-wide table of string atoms. Names are numbered from 0xC000 in the order they
 * are first added. Lookup goes through the case-folded key, while the stored name keeps the
 * spelling of its first addition.
 */
#include "atom_table.h"

#include <unordered_map>
#include <vector>

namespace user {
namespace {

constexpr ATOM kFirstAtom = 0xC000;

struct AtomTable {
  std::unordered_map<std::u16string, ATOM> byName;
  std::vector<std::u16string> names;  // index = atom - kFirstAtom
};

AtomTable& Table() {
  static AtomTable table;
  return table;
}

}  // namespace

std::u16string FoldCase(std::u16string_view name) {
  std::u16string folded(name);
  for (char16_t& c : folded) {
    // Only ASCII letters are folded; other characters must match exactly.
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return folded;
}

ATOM AddAtom(std::u16string_view name) {
  if (name.empty()) return 0;
  AtomTable& table = Table();
  const std::u16string key = FoldCase(name);
  if (auto it = table.byName.find(key); it != table.byName.end()) return it->second;
  // 0x4000 names fill 0xC000 to 0xFFFF; one more would not fit in an ATOM, so 0 is returned.
  if (table.names.size() >= 0x4000) return 0;
  const ATOM atom = static_cast<ATOM>(kFirstAtom + table.names.size());
  table.names.emplace_back(name);
  table.byName.emplace(key, atom);
  return atom;
}

std::u16string AtomName(ATOM atom) {
  const AtomTable& table = Table();
  // Example: with three names, 0xC002 returns the third, while 0xC003 and anything below 0xC000
  // return empty.
  if (atom < kFirstAtom || atom - kFirstAtom >= static_cast<int>(table.names.size())) return {};
  return table.names[atom - kFirstAtom];
}

}  // namespace user
