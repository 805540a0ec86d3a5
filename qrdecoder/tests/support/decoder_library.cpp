/*
 * Loads the decoding library by its path and wraps its exported functions for the tests. The
 * constructor resolves every entry point by name and then applies the usual options; Decode passes
 * a path through, and Result gathers one symbol's fields from the separate getters.
 */
#include "decoder_library.h"

#include <gtest/gtest.h>

namespace {

template <class Function>
void Find(HMODULE module, const char* name, Function*& entry) {
  // EXPECT_NE records a missing name without stopping, so that pointer stays null.
  entry = reinterpret_cast<Function*>(GetProcAddress(module, name));
  EXPECT_NE(entry, nullptr) << name;
}

std::u16string Wide(const char* text) {
  // Each byte becomes one UTF-16 unit, so only a path of ASCII characters keeps its meaning.
  return std::u16string(text, text + std::char_traits<char>::length(text));
}

}  // namespace

DecoderLibrary::DecoderLibrary() {
  module_ = LoadLibraryW(Wide(QRDECODER_LIBRARY_PATH).c_str());
  EXPECT_NE(module_, nullptr) << QRDECODER_LIBRARY_PATH;
  // A failed load leaves every entry point null and skips SetOptions.
  if (module_ == nullptr) return;
  Find(module_, "SetDecodeSymbolCount", setSymbolCount_);
  Find(module_, "SetDecodeEffectLevel", setEffectLevel_);
  Find(module_, "SetBrightnessBorder", setBrightnessBorder_);
  Find(module_, "SetMinimumModuleSize", setMinimumModuleSize_);
  Find(module_, "DecodePictureFile", decodePictureFile_);
  Find(module_, "GetDecodeVersion", getVersion_);
  Find(module_, "GetDecodeLevel", getLevel_);
  Find(module_, "GetConcatenationInfo", getConcatenationInfo_);
  Find(module_, "GetDecodeMaskingNo", getMask_);
  Find(module_, "GetDecodeData", getData_);
  SetOptions();
}

DecoderLibrary::~DecoderLibrary() {
  if (module_ != nullptr) FreeLibrary(module_);
}

void DecoderLibrary::SetOptions(int symbolCount, int effectLevel, int border,
                                unsigned char minimumModuleSize) {
  setSymbolCount_(symbolCount);
  setEffectLevel_(effectLevel);
  setBrightnessBorder_(border);
  setMinimumModuleSize_(minimumModuleSize);
}

int DecoderLibrary::Decode(const std::string& windowsPath) {
  return decodePictureFile_(windowsPath.c_str());
}

DecodedResult DecoderLibrary::Result(int symbol) {
  DecodedResult result;
  result.version = getVersion_(symbol);
  result.level = getLevel_(symbol);
  result.mask = getMask_(symbol);
  getConcatenationInfo_(symbol, &result.sequencePosition, &result.sequenceSize);
  char* data = nullptr;
  getData_(symbol, &data);
  // The string is copied up to its first zero byte; a null pointer leaves data empty.
  if (data != nullptr) result.data = data;
  return result;
}
