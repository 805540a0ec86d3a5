/*
 * Encodes one ShellItem as a list of a single item: a 16-bit byte count, a four-byte tag telling a
 * file-system item from a virtual one, the text with its terminator, and then the zero count that
 * ends the list. ReadItemList checks the count and tag and decodes the text back.
 */
#include "item_id_list.h"

#include <cstring>

namespace shell {
namespace {

constexpr BYTE kFileSystemTag[4] = {'F', 'S', 'P', 'T'};
constexpr BYTE kVirtualTag[4] = {'V', 'I', 'R', 'T'};
constexpr size_t kCountSize = sizeof(USHORT);
constexpr size_t kTagSize = sizeof kFileSystemTag;
// The longest text an item holds: its size must fit the 16-bit count.
constexpr size_t kMaxChars = (0xFFFF - kCountSize - kTagSize) / sizeof(char16_t) - 1;

}  // namespace

PIDLIST_ABSOLUTE MakeItemList(const ShellItem& item) {
  if (item.text.size() > kMaxChars) return nullptr;
  const size_t textBytes = (item.text.size() + 1) * sizeof(char16_t);
  // For example, "c:\a" gives 10 text bytes, an itemSize of 16, and an 18-byte allocation
  // including the end count.
  const auto itemSize = static_cast<USHORT>(kCountSize + kTagSize + textBytes);
  auto* bytes = static_cast<BYTE*>(CoTaskMemAlloc(itemSize + kCountSize));
  if (bytes == nullptr) return nullptr;
  std::memcpy(bytes, &itemSize, kCountSize);
  std::memcpy(bytes + kCountSize, item.inFileSystem ? kFileSystemTag : kVirtualTag, kTagSize);
  std::memcpy(bytes + kCountSize + kTagSize, item.text.c_str(), textBytes);
  const USHORT end = 0;
  std::memcpy(bytes + itemSize, &end, kCountSize);
  return reinterpret_cast<PIDLIST_ABSOLUTE>(bytes);
}

std::optional<ShellItem> ReadItemList(PCIDLIST_ABSOLUTE list) {
  if (list == nullptr) return std::nullopt;
  const auto* bytes = reinterpret_cast<const BYTE*>(list);
  USHORT itemSize = 0;
  std::memcpy(&itemSize, bytes, kCountSize);
  const size_t header = kCountSize + kTagSize;
  // Rejects counts shorter than the header plus a terminator, or with an odd number of text bytes.
  if (itemSize < header + sizeof(char16_t) || (itemSize - header) % sizeof(char16_t) != 0)
    return std::nullopt;
  ShellItem item;
  if (std::memcmp(bytes + kCountSize, kFileSystemTag, kTagSize) == 0) {
    item.inFileSystem = true;
  } else if (std::memcmp(bytes + kCountSize, kVirtualTag, kTagSize) == 0) {
    item.inFileSystem = false;
  } else {
    return std::nullopt;
  }
  // The "- 1" drops the terminator that MakeItemList wrote.
  const size_t chars = (itemSize - header) / sizeof(char16_t) - 1;
  item.text.resize(chars);
  std::memcpy(item.text.data(), bytes + header, chars * sizeof(char16_t));
  return item;
}

}  // namespace shell
