#include "entry_name.h"

#include <algorithm>
#include <string_view>

namespace {

bool IsSeparator(char16_t c) {
  return c == u'\\' || c == u'/';
}

// Applies the first rule that fits, in the rules' order; false when none does.
bool StripOnce(std::u16string& name) {
  if (name.size() >= 2 && name[0] != u'\0' && name[1] == u':') {
    name.erase(0, 2);
    return true;
  }
  if (!name.empty() && IsSeparator(name[0])) {
    name.erase(0, 1);
    return true;
  }
  for (std::u16string_view step : {u"\\..\\", u"\\../", u"/../", u"/..\\"}) {
    std::size_t at = name.find(step);
    if (at != std::u16string::npos) {
      name.erase(0, at + step.size());
      return true;
    }
  }
  return false;
}

bool IsDotsOnly(std::u16string_view component) {
  return !component.empty() && std::all_of(component.begin(), component.end(),
                                           [](char16_t c) { return c == u'.' || c == u' '; });
}

// Removes each dots-only component with the separator that follows it; true when any went.
bool DropDotComponents(std::u16string& name) {
  bool dropped = false;
  std::size_t start = 0;
  while (start < name.size()) {
    std::size_t end = start;
    while (end < name.size() && !IsSeparator(name[end])) ++end;
    if (IsDotsOnly(std::u16string_view(name).substr(start, end - start))) {
      name.erase(start, end - start + (end < name.size() ? 1 : 0));
      dropped = true;
    } else {
      start = end + 1;
    }
  }
  return dropped;
}

}  // namespace

std::u16string MakeSafeEntryName(std::u16string name) {
  do {
    while (StripOnce(name)) {
    }
  } while (DropDotComponents(name));
  return name;
}
