// The library's entry points over one decoding state of the process.
#include <new>

#include "bitmap_file.h"
#include "picture_decoder.h"
#include "qrdecoder/qr_decoder.h"

namespace {

// One state for the whole process: options set once stay for every later decoding, and symbols are
// replaced by each DecodePictureFile.
struct DecoderState {
  DecodeOptions options;
  std::vector<DecodedSymbol> symbols;
};

DecoderState& State() {
  static DecoderState state;
  return state;
}

// Null for any index outside the last decoding; the getters then give the answers of no symbol:
// version 0, level 0, mask -1, both sequence values -1 and the empty text.
const DecodedSymbol* Symbol(int index) {
  const auto& symbols = State().symbols;
  if (index < 0 || static_cast<size_t>(index) >= symbols.size()) return nullptr;
  return &symbols[static_cast<size_t>(index)];
}

}  // namespace

extern "C" {

// The expected count is ignored.
void SetDecodeSymbolCount(int) {}

void SetDecodeEffectLevel(int level) {
  State().options.effectLevel = level;
}

void SetBrightnessBorder(int border) {
  State().options.brightnessBorder = border;
}

void SetMinimumModuleSize(unsigned char pixels) {
  State().options.minimumModuleSize = pixels;
}

int DecodePictureFile(const char* path) {
  DecoderState& state = State();
  // Cleared first, so a failed read or decoding leaves no symbols from an earlier picture.
  state.symbols.clear();
  try {
    GreyPicture picture;
    const int read = ReadBitmapFile(path, picture);
    if (read != 0) return read;
    state.symbols = DecodeSymbols(picture, state.options);
  } catch (const std::bad_alloc&) {
    state.symbols.clear();
    return QRDECODE_OUT_OF_MEMORY;
  }
  return static_cast<int>(state.symbols.size());
}

int GetDecodeVersion(int symbol) {
  const DecodedSymbol* s = Symbol(symbol);
  return s ? s->version : 0;
}

int GetDecodeLevel(int symbol) {
  const DecodedSymbol* s = Symbol(symbol);
  return s ? s->level : 0;
}

void GetConcatenationInfo(int symbol, int* position, int* count) {
  const DecodedSymbol* s = Symbol(symbol);
  if (position != nullptr) *position = s ? s->sequencePosition : -1;
  if (count != nullptr) *count = s ? s->sequenceSize : -1;
}

int GetDecodeMaskingNo(int symbol) {
  const DecodedSymbol* s = Symbol(symbol);
  return s ? s->mask : -1;
}

void GetDecodeData(int symbol, char** data) {
  if (data == nullptr) return;
  const DecodedSymbol* s = Symbol(symbol);
  // Static so the pointer outlives the call; a pointer into a symbol's data stays valid only until
  // the next DecodePictureFile clears the symbols.
  static char empty[1] = {};
  *data = s ? const_cast<char*>(s->data.c_str()) : empty;
}

}  // extern "C"
