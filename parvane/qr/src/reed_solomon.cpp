#include "reed_solomon.h"

namespace qr_layout {

namespace {

// Powers and logarithms of the field's generator a = 2. Zero gets a logarithm so large that
// every sum with it lands in the zero tail of the power table, so products need no branch.
struct FieldTables {
  static constexpr int kZeroLog = 512;
  std::array<std::uint8_t, 2 * kZeroLog + 1> power{};
  std::array<int, 256> log{};
};

constexpr FieldTables MakeFieldTables() {
  FieldTables tables;
  int value = 1;
  for (int i = 0; i < 255; ++i) {
    tables.power[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value);
    tables.power[static_cast<std::size_t>(i + 255)] = static_cast<std::uint8_t>(value);
    tables.log[static_cast<std::size_t>(value)] = i;
    value <<= 1;
    if (value & 0x100) value ^= 0x11D;
  }
  tables.log[0] = FieldTables::kZeroLog;
  return tables;
}

constexpr FieldTables kField = MakeFieldTables();

std::uint8_t Power(int log) {
  return kField.power[static_cast<std::size_t>(log)];
}

std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
  return Power(kField.log[a] + kField.log[b]);
}

}  // namespace

ReedSolomonEncoder::ReedSolomonEncoder(int degree) : degree_(degree) {
  // The product so far, times (x + a^i) at each step; coefficients[j] belongs to
  // x^(degree - 1 - j), and the product's leading 1 leaves the array at the last step.
  std::array<std::uint8_t, kMaxDegree> coefficients{};
  coefficients[static_cast<std::size_t>(degree - 1)] = 1;
  std::uint8_t root = 1;
  for (int i = 0; i < degree; ++i) {
    // Times (x + root): shift up one power and add root times the polynomial.
    for (int j = 0; j < degree; ++j) {
      const auto at = static_cast<std::size_t>(j);
      coefficients[at] = Multiply(coefficients[at], root);
      if (j + 1 < degree) coefficients[at] ^= coefficients[at + 1];
    }
    root = Multiply(root, 2);
  }
  for (int j = 0; j < degree; ++j)
    generatorLogs_[static_cast<std::size_t>(j)] =
        kField.log[coefficients[static_cast<std::size_t>(j)]];
}

void ReedSolomonEncoder::Encode(const std::uint8_t* data, int length, std::uint8_t* ecc) const {
  for (int j = 0; j < degree_; ++j) ecc[j] = 0;
  for (int i = 0; i < length; ++i) {
    // Long division one data codeword at a time: the remainder moves up one power.
    const int factor = kField.log[data[i] ^ ecc[0]];
    const int* generator = generatorLogs_.data();
    for (int j = 0; j + 1 < degree_; ++j)
      ecc[j] = static_cast<std::uint8_t>(ecc[j + 1] ^ Power(generator[j] + factor));
    ecc[degree_ - 1] = Power(generator[degree_ - 1] + factor);
  }
}

}  // namespace qr_layout
