// String tables: the strings of ids 16(n-1) to 16n-1 make block n, each string a count of
// UTF-16 units followed by the units, absent strings a count of 0.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace rc {

// Block number -> bytes of the block.
std::map<uint16_t, std::vector<uint8_t>> BuildStringBlocks(
    const std::map<uint16_t, std::u16string>& strings);

}  // namespace rc
