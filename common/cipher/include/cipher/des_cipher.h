// DES (FIPS 46): one 64-bit block at a time, bits taken most significant first in each byte.
#pragma once

#include <array>
#include <cstdint>

using DesBlock = std::array<std::uint8_t, 8>;

// The sixteen 48-bit round keys, first round first, each in the low bits of its word.
using DesSubkeys = std::array<std::uint64_t, 16>;

enum class DesDirection { Encipher, Decipher };

// Derives the round keys from an 8-byte key. The lowest bit of each key byte is a parity bit
// and takes no part, so keys that differ only there give the same round keys.
DesSubkeys DesKeySchedule(const DesBlock& key);

// Runs the sixteen rounds over one block: round keys first to last to encipher, last to first
// to decipher.
DesBlock DesRun(const DesBlock& block, const DesSubkeys& subkeys, DesDirection direction);

// Deciphers one block with an 8-byte key and returns the plain block.
DesBlock DesCipher(const DesBlock& key, const DesBlock& cipherBlock);
