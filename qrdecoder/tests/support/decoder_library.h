// The decoding library as programs use it: loaded by its file with LoadLibraryW, its entry
// points looked up by name.
#pragma once

#include <windows.h>

#include <string>

struct DecodedResult {
  int version = 0;
  int level = 0;
  int mask = 0;
  int sequencePosition = 0;
  int sequenceSize = 0;
  std::string data;
};

class DecoderLibrary {
 public:
  // Loads the library built beside the tests; the test fails when an entry point is missing.
  DecoderLibrary();
  ~DecoderLibrary();
  DecoderLibrary(const DecoderLibrary&) = delete;
  DecoderLibrary& operator=(const DecoderLibrary&) = delete;

  // The caller's usual options: one symbol expected, effect level 3, automatic border,
  // module size from 1.
  void SetOptions(int symbolCount = 1, int effectLevel = 3, int border = 0,
                  unsigned char minimumModuleSize = 1);
  // DecodePictureFile of a Windows path.
  int Decode(const std::string& windowsPath);
  DecodedResult Result(int symbol);

 private:
  HMODULE module_ = nullptr;
  void (*setSymbolCount_)(int) = nullptr;
  void (*setEffectLevel_)(int) = nullptr;
  void (*setBrightnessBorder_)(int) = nullptr;
  void (*setMinimumModuleSize_)(unsigned char) = nullptr;
  int (*decodePictureFile_)(const char*) = nullptr;
  int (*getVersion_)(int) = nullptr;
  int (*getLevel_)(int) = nullptr;
  void (*getConcatenationInfo_)(int, int*, int*) = nullptr;
  int (*getMask_)(int) = nullptr;
  void (*getData_)(int, char**) = nullptr;
};
