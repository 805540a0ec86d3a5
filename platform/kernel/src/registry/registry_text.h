// Registry-export text ("Windows Registry Editor Version 5.00"): one hive read from and
// written to it. Reading keeps every line it understands and lists the others.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "registry_key.h"

namespace kernel {

struct ParsedHive {
  RegistryKey root;
  std::vector<std::string> problems;  // "line 12: ..." for each line that was skipped
};

// `rootName` is the hive's name as the file spells it ("HKEY_LOCAL_MACHINE"). The bytes
// may be UTF-16LE with its byte-order mark or UTF-8.
ParsedHive ParseRegistryText(std::string_view bytes, std::u16string_view rootName);

// UTF-8 text with every key of the hive, empty ones included.
std::string WriteRegistryText(const RegistryKey& root, std::u16string_view rootName);

}  // namespace kernel
