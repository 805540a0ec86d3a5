#include "iconv_converter.h"

#include <map>
#include <memory>
#include <utility>

namespace kernel {

IconvConverter* IconvConverter::Get(UINT codePage, const char* name, Direction direction) {
  // One per thread: a descriptor keeps state from call to call and is not shared.
  thread_local std::map<std::pair<UINT, Direction>, std::unique_ptr<IconvConverter>> open;
  auto [slot, added] = open.try_emplace({codePage, direction});
  if (added) {
    const bool toWide = direction == Direction::ToWide;
    const iconv_t cd = iconv_open(toWide ? "UTF-16LE" : name, toWide ? name : "UTF-16LE");
    if (cd != reinterpret_cast<iconv_t>(-1)) slot->second = std::make_unique<IconvConverter>(cd);
  }
  IconvConverter* converter = slot->second.get();
  if (converter != nullptr) iconv(converter->cd_, nullptr, nullptr, nullptr, nullptr);
  return converter;
}

}  // namespace kernel
