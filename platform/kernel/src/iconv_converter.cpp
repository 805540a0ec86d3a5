#include "iconv_converter.h"

#include <map>
#include <memory>
#include <utility>

namespace kernel {
namespace {

// One table per thread: a descriptor keeps state from call to call and is not shared. The
// table is reached through a plain pointer, which stays usable while the thread (or the
// process) ends: conversions still come from destructors that run after the thread's
// objects are gone, and those get a table of their own that is never freed.
using Table = std::map<std::pair<UINT, IconvConverter::Direction>, std::unique_ptr<IconvConverter>>;
thread_local Table* table = nullptr;
thread_local bool tableOwnerGone = false;

struct TableOwner {
  ~TableOwner() {
    delete table;
    table = nullptr;
    tableOwnerGone = true;
  }
};

Table& ThreadTable() {
  if (table == nullptr) {
    table = new Table;
    if (!tableOwnerGone) {
      thread_local TableOwner owner;
    }
  }
  return *table;
}

}  // namespace

IconvConverter* IconvConverter::Get(UINT codePage, const char* name, Direction direction) {
  auto [slot, added] = ThreadTable().try_emplace({codePage, direction});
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
