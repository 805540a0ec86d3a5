// Any file as the picture, decoded with any options through the library's entry points as a
// program calls them. Whatever the file holds, the library answers a count of symbols or one
// of its results, and every symbol it reports answers within the documented ranges.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "machine/scoped_prefix.h"
#include "qrdecoder/qr_decoder.h"

namespace {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

void CheckSymbol(int symbol) {
  const int version = GetDecodeVersion(symbol);
  Require(version >= 0 && version <= 40, "a version out of range");
  const int level = GetDecodeLevel(symbol);
  Require(level >= 0 && level <= 3, "a level out of range");
  const int mask = GetDecodeMaskingNo(symbol);
  Require(mask >= -1 && mask <= 7, "a mask out of range");
  int position = 0, count = 0;
  GetConcatenationInfo(symbol, &position, &count);
  Require((position == -1 && count == -1) || (position >= 0 && position < count && count <= 16),
          "a place in a concatenation out of range");
  char* data = nullptr;
  GetDecodeData(symbol, &data);
  Require(data != nullptr, "no data");
  (void)std::strlen(data);  // zero-terminated, within memory the sanitizer knows
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const machine::ScopedPrefix machine;
  FuzzedDataProvider in(data, size);
  // The options come off the input's end, the picture file is the rest.
  SetDecodeEffectLevel(in.ConsumeIntegralInRange(0, 4));
  SetBrightnessBorder(in.ConsumeBool() ? 0 : in.ConsumeIntegralInRange(1, 255));
  SetMinimumModuleSize(in.ConsumeIntegralInRange<unsigned char>(1, 4));
  const std::string picture = in.ConsumeRemainingBytesAsString();
  {
    std::ofstream file(machine.DriveC() / "picture.bmp", std::ios::binary | std::ios::trunc);
    file << picture;
  }
  const int found = DecodePictureFile("c:\\picture.bmp");
  Require(found >= QRDECODE_OUT_OF_MEMORY && found != QRDECODE_FILE_NOT_FOUND &&
              found != QRDECODE_SHARING_VIOLATION,
          "a result the file cannot give");
  for (int symbol = 0; symbol < found; ++symbol) CheckSymbol(symbol);
  // Past the symbols found, the answers are those of no symbol.
  Require(GetDecodeVersion(found < 0 ? 0 : found) == 0, "a version past the symbols");
  return 0;
}
