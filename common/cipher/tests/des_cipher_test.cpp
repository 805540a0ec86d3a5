// Known answers of DES: the validation values published with the standard (variable plain
// text, variable key, permutation and substitution tests) and keys that differ only in their
// parity bits. Every cipher block was checked with OpenSSL's des-ecb.
#include <gtest/gtest.h>
#include <suite_testing/case_name.h>

#include <string>

#include "cipher/des_cipher.h"

namespace {

// Reads the first 16 characters as eight bytes, two hex digits each, first byte first; a shorter
// or non-hex string makes substr or std::stoul throw.
DesBlock Block(const std::string& hex) {
  DesBlock block{};
  for (std::size_t i = 0; i < block.size(); ++i) {
    block[i] = static_cast<std::uint8_t>(std::stoul(hex.substr(2 * i, 2), nullptr, 16));
  }
  return block;
}

struct KnownAnswer {
  const char* key;
  const char* plain;
  const char* cipher;
};

// Each row holds a key, a plain block and the block that plain block enciphers to under that key,
// each as 16 hex digits.
constexpr KnownAnswer kKnownAnswers[] = {
    {"0101010101010101", "8000000000000000", "95f8a5e5dd31d900"},
    {"0101010101010101", "4000000000000000", "dd7f121ca5015619"},
    {"0101010101010101", "2000000000000000", "2e8653104f3834ea"},
    {"8001010101010101", "0000000000000000", "95a8d72813daa94d"},
    {"4001010101010101", "0000000000000000", "0eec1487dd8c26d5"},
    {"1046913489980131", "0000000000000000", "88d55e54f54c97b4"},
    {"7ca110454a1a6e57", "01a1d6d039776742", "690f5b0d9a26939b"},
    {"0131d9619dc1376e", "5cd54ca83def57da", "7a389d10354bd271"},
    {"133457799bbcdff1", "0123456789abcdef", "85e813540f0ab405"},
    {"0e329232ea6d0d73", "8787878787878787", "0000000000000000"},
    {"fefefefefefefefe", "ffffffffffffffff", "7359b2163e4edc58"},
};

class DesKnownAnswer : public testing::TestWithParam<KnownAnswer> {};

// Checks the deciphering path, where DesCipher builds the schedule itself and runs the round keys
// last to first.
TEST_P(DesKnownAnswer, DeciphersToThePlainBlock) {
  const KnownAnswer& v = GetParam();
  EXPECT_EQ(DesCipher(Block(v.key), Block(v.cipher)), Block(v.plain));
}

// Goes through DesKeySchedule and DesRun directly, since DesCipher only deciphers.
TEST_P(DesKnownAnswer, EnciphersToTheCipherBlock) {
  const KnownAnswer& v = GetParam();
  DesSubkeys subkeys = DesKeySchedule(Block(v.key));
  EXPECT_EQ(DesRun(Block(v.plain), subkeys, DesDirection::Encipher), Block(v.cipher));
}

// Each case is named through the plain-block field of its row.
INSTANTIATE_TEST_SUITE_P(Standard, DesKnownAnswer, testing::ValuesIn(kKnownAnswers),
                         suite_testing::CaseNameFrom(&KnownAnswer::plain));

// Each pair differs only in the lowest bit of some key bytes.
struct ParityPair {
  const char* key;
  const char* sameKey;
};

// Each byte of a pair differs at most in its lowest bit: 0x13 and 0x12, 0x7c and 0x7d, 0x01 and
// 0x00.
constexpr ParityPair kParityPairs[] = {
    {"133457799bbcdff1", "123456789abcdef0"},
    {"0101010101010101", "0000000000000000"},
    {"fefefefefefefefe", "ffffffffffffffff"},
    {"7ca110454a1a6e57", "7da011444b1b6f56"},
};

class DesParityBits : public testing::TestWithParam<ParityPair> {};

// Compares the round keys themselves and then a deciphered block, so both the schedule and the
// full run are covered.
TEST_P(DesParityBits, TakeNoPartInTheKey) {
  const ParityPair& pair = GetParam();
  EXPECT_EQ(DesKeySchedule(Block(pair.key)), DesKeySchedule(Block(pair.sameKey)));
  DesBlock cipher = Block("85e813540f0ab405");
  EXPECT_EQ(DesCipher(Block(pair.key), cipher), DesCipher(Block(pair.sameKey), cipher));
}

INSTANTIATE_TEST_SUITE_P(Standard, DesParityBits, testing::ValuesIn(kParityPairs),
                         suite_testing::CaseNameFrom(&ParityPair::key));

// 0xdf and 0xcf differ in bit 4 of the seventh key byte, a key bit and not the parity bit, so the
// deciphered blocks must differ.
TEST(DesCipher, AKeyThatDiffersInAKeyBitGivesAnotherBlock) {
  DesBlock cipher = Block("85e813540f0ab405");
  EXPECT_NE(DesCipher(Block("133457799bbcdff1"), cipher),
            DesCipher(Block("133457799bbccff1"), cipher));
}

// A round trip under a key that is not in the table: enciphering must change each block and
// deciphering must restore it.
TEST(DesCipher, DeciphersWhatItEnciphers) {
  const DesBlock key = Block("0f1e2d3c4b5a6978");
  const DesSubkeys subkeys = DesKeySchedule(key);
  for (const char* plain : {"0000000000000000", "ffffffffffffffff", "e4b8ade69687e5ad"}) {
    DesBlock cipher = DesRun(Block(plain), subkeys, DesDirection::Encipher);
    // Guards against a round trip that passes only because enciphering left the block as it was.
    EXPECT_NE(cipher, Block(plain));
    EXPECT_EQ(DesCipher(key, cipher), Block(plain)) << plain;
  }
}

}  // namespace
