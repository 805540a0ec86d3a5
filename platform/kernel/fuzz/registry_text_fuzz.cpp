// Reads any bytes as a hive file. What is read must write out as text that reads back to the
// very same keys and values, without a problem: damage is dropped once, never spread.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "registry/registry_text.h"

namespace {

using kernel::RegistryKey;

bool Same(const RegistryKey& a, const RegistryKey& b) {
  if (a.Name() != b.Name() || a.Values().size() != b.Values().size() ||
      a.Subkeys().size() != b.Subkeys().size())
    return false;
  for (size_t i = 0; i < a.Values().size(); ++i) {
    const auto& x = a.Values()[i];
    const auto& y = b.Values()[i];
    if (x.name != y.name || x.type != y.type || x.data != y.data) return false;
  }
  for (size_t i = 0; i < a.Subkeys().size(); ++i) {
    if (!Same(*a.Subkeys()[i], *b.Subkeys()[i])) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const kernel::ParsedHive first = kernel::ParseRegistryText(bytes, u"HKEY_CURRENT_USER");
  const std::string text = kernel::WriteRegistryText(first.root, u"HKEY_CURRENT_USER");
  const kernel::ParsedHive second = kernel::ParseRegistryText(text, u"HKEY_CURRENT_USER");
  if (!second.problems.empty()) {
    std::fprintf(stderr, "the written hive reads with a problem: %s\n",
                 second.problems.front().c_str());
    std::abort();
  }
  if (!Same(first.root, second.root)) {
    std::fprintf(stderr, "the written hive reads back otherwise\n");
    std::abort();
  }
  return 0;
}
