// A compiled resource: type, name, language and the bytes in their Windows layout.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

// A type or name: a 16-bit number, or an upper-case text.
struct ResourceKey {
  bool isNumber = true;
  uint16_t number = 0;
  std::u16string text;

  static ResourceKey Number(uint16_t n) { return ResourceKey{true, n, {}}; }
  static ResourceKey Text(std::u16string t) { return ResourceKey{false, 0, std::move(t)}; }
  bool operator==(const ResourceKey&) const = default;
};

namespace types {
constexpr uint16_t kCursor = 1, kBitmap = 2, kIcon = 3, kDialog = 5, String = 6, kRcData = 10,
                   kGroupCursor = 12, kGroupIcon = 14, kHtml = 23, kManifest = 24, kDlgInit = 240;
}

struct CompiledResource {
  ResourceKey type;
  ResourceKey name;
  uint16_t language = 0;
  std::vector<uint8_t> data;
};

}  // namespace rc
