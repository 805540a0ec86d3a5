/*
 * Packs string resources into blocks of sixteen consecutive ids and returns the bytes of each
 * block, keyed by block number.
 */
#include "string_table.h"

#include "byte_writer.h"

namespace rc {

std::map<uint16_t, std::vector<uint8_t>> BuildStringBlocks(
    const std::map<uint16_t, std::u16string>& strings) {
  std::map<uint16_t, std::vector<uint8_t>> blocks;
  for (const auto& [id, unused] : strings) {
    // Id 17 gives (17 >> 4) + 1 = 2, the block for ids 16 to 31; each block is built once, when
    // its first present id is reached.
    const uint16_t block = static_cast<uint16_t>((id >> 4) + 1);
    if (blocks.count(block)) continue;
    ByteWriter out;
    for (uint32_t index = 0; index < 16; ++index) {
      const auto found = strings.find(static_cast<uint16_t>(((block - 1) << 4) + index));
      const std::u16string text = found == strings.end() ? std::u16string() : found->second;
      out.Word(static_cast<uint16_t>(text.size()));
      for (char16_t c : text) out.Word(c);
    }
    blocks.emplace(block, out.Take());
  }
  return blocks;
}

}  // namespace rc
