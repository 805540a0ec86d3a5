// Reed-Solomon error correction codewords over GF(256) (field polynomial 0x11D), as QR Code
// symbols carry them: the remainder of the data, times x^degree, divided by the generator
// polynomial (x - a^0)(x - a^1)...(x - a^(degree - 1)).
#pragma once

#include <array>
#include <cstdint>

namespace qr_layout {

class ReedSolomonEncoder {
 public:
  static constexpr int kMaxDegree = 30;

  // `degree`: correction codewords per block, 1 to kMaxDegree.
  explicit ReedSolomonEncoder(int degree);

  // The `degree` correction codewords of `length` data codewords into `ecc`.
  void Encode(const std::uint8_t* data, int length, std::uint8_t* ecc) const;

 private:
  int degree_;
  // Logarithms of the generator's coefficients below its leading 1, highest power first.
  std::array<int, kMaxDegree> generatorLogs_{};
};

}  // namespace qr_layout
