// How a module's compiled resources reach the kernel. tools/rc writes a source file that
// defines the table and one ResourceTableRegistration; it registers the table under the
// module that holds it when the module is loaded and withdraws it when it is unloaded.
#pragma once

#include <cstddef>

#include "windef.h"

namespace machine {

// A resource type or name: a 16-bit number when `text` is null, else an upper-case string.
struct ResourceKey {
  const char16_t* text;
  WORD number;
};

struct Resource {
  ResourceKey type;
  ResourceKey name;
  WORD language;
  const BYTE* data;
  DWORD size;
};

class ResourceTableRegistration {
 public:
  // `table` must stay valid while the registration lives (static storage in the module).
  ResourceTableRegistration(const Resource* table, std::size_t count);
  ~ResourceTableRegistration();
  ResourceTableRegistration(const ResourceTableRegistration&) = delete;
  ResourceTableRegistration& operator=(const ResourceTableRegistration&) = delete;

 private:
  const Resource* table_;
};

}  // namespace machine
