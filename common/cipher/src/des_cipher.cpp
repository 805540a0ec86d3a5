#include "cipher/des_cipher.h"

#include <cstddef>

#include "des_tables.h"

namespace {

// Picks bits of `in` (a value of `inBits` bits) in the order the table lists them; the first
// listed bit becomes the most significant bit of the result.
template <std::size_t N>
std::uint64_t Permute(std::uint64_t in, int inBits, const std::uint8_t (&table)[N]) {
  std::uint64_t out = 0;
  for (std::uint8_t position : table) out = (out << 1) | ((in >> (inBits - position)) & 1);
  return out;
}

std::uint64_t FromBytes(const DesBlock& block) {
  std::uint64_t value = 0;
  for (std::uint8_t byte : block) value = (value << 8) | byte;
  return value;
}

DesBlock ToBytes(std::uint64_t value) {
  DesBlock block{};
  for (int i = 7; i >= 0; --i, value >>= 8) block[i] = static_cast<std::uint8_t>(value);
  return block;
}

// Rotates a 28-bit half of the key left by `count` bits.
std::uint32_t RotateHalf(std::uint32_t half, int count) {
  return ((half << count) | (half >> (28 - count))) & 0x0FFFFFFF;
}

// The cipher function f(R, K): expand, mix in the round key, select through S1..S8, permute.
std::uint32_t RoundFunction(std::uint32_t right, std::uint64_t subkey) {
  std::uint64_t mixed = Permute(right, 32, des_tables::kExpansion) ^ subkey;
  std::uint32_t selected = 0;
  for (int box = 0; box < 8; ++box) {
    unsigned six = static_cast<unsigned>(mixed >> (42 - 6 * box)) & 0x3F;
    unsigned row = ((six >> 4) & 2) | (six & 1);
    unsigned column = (six >> 1) & 0xF;
    selected = (selected << 4) | des_tables::kSelection[box][row * 16 + column];
  }
  return static_cast<std::uint32_t>(Permute(selected, 32, des_tables::kRoundPermutation));
}

}  // namespace

DesSubkeys DesKeySchedule(const DesBlock& key) {
  std::uint64_t chosen = Permute(FromBytes(key), 64, des_tables::kPermutedChoice1);
  auto c = static_cast<std::uint32_t>(chosen >> 28);
  auto d = static_cast<std::uint32_t>(chosen & 0x0FFFFFFF);
  DesSubkeys subkeys{};
  for (int round = 0; round < 16; ++round) {
    c = RotateHalf(c, des_tables::kLeftShifts[round]);
    d = RotateHalf(d, des_tables::kLeftShifts[round]);
    subkeys[round] = Permute((std::uint64_t{c} << 28) | d, 56, des_tables::kPermutedChoice2);
  }
  return subkeys;
}

DesBlock DesRun(const DesBlock& block, const DesSubkeys& subkeys, DesDirection direction) {
  std::uint64_t permuted = Permute(FromBytes(block), 64, des_tables::kInitialPermutation);
  auto left = static_cast<std::uint32_t>(permuted >> 32);
  auto right = static_cast<std::uint32_t>(permuted);
  for (int round = 0; round < 16; ++round) {
    int keyIndex = direction == DesDirection::Encipher ? round : 15 - round;
    std::uint32_t next = left ^ RoundFunction(right, subkeys[keyIndex]);
    left = right;
    right = next;
  }
  // The halves are swapped once more before the final permutation.
  std::uint64_t preoutput = (std::uint64_t{right} << 32) | left;
  return ToBytes(Permute(preoutput, 64, des_tables::kFinalPermutation));
}

DesBlock DesCipher(const DesBlock& key, const DesBlock& cipherBlock) {
  return DesRun(cipherBlock, DesKeySchedule(key), DesDirection::Decipher);
}
