// The outside QR decoding library: its file, inside parvane's data folder, from the stored
// enciphered name, and its entry points, loaded for one recognition and let go after it.
#pragma once

#include <afx.h>

// The key the stored name is deciphered with: the setting "m_decodekey" of section "main" of
// c:\pandrel\qr.ini, or the built-in key when the setting is missing.
CString DecoderKey();

// The library's absolute path in c:\pandrel\ from the stored name deciphered under `key`
// ("vellumor.rar" in it becoming "vellumor1.rar"); empty when the deciphered name is not a
// plain file name, so that no other folder can be reached.
CString DecoderLibraryPath(const CString& key);
// `name` ("vellumor.rar" in it becoming "vellumor1.rar") in c:\pandrel\, or empty when it is
// not a plain file name.
CString LibraryPathInDataFolder(CString name);

class CQrDecoderLibrary {
 public:
  // Loads the library at `path` and looks up every entry point.
  explicit CQrDecoderLibrary(const CString& path);
  ~CQrDecoderLibrary();
  CQrDecoderLibrary(const CQrDecoderLibrary&) = delete;
  CQrDecoderLibrary& operator=(const CQrDecoderLibrary&) = delete;

  // Empty when every entry point is there; otherwise what went wrong, for the user.
  const CString& Problem() const { return m_strProblem; }

  void (*SetDecodeSymbolCount)(int count) = nullptr;
  void (*SetDecodeEffectLevel)(int level) = nullptr;
  void (*SetBrightnessBorder)(int border) = nullptr;
  void (*SetMinimumModuleSize)(unsigned char pixels) = nullptr;
  int (*DecodePictureFile)(const char* path) = nullptr;
  int (*GetDecodeVersion)(int symbol) = nullptr;
  int (*GetDecodeLevel)(int symbol) = nullptr;
  void (*GetConcatenationInfo)(int symbol, int* position, int* count) = nullptr;
  int (*GetDecodeMaskingNo)(int symbol) = nullptr;
  void (*GetDecodeData)(int symbol, char** data) = nullptr;

 private:
  template <class Entry>
  void Find(Entry*& entry, const char* name);

  HMODULE m_hLibrary = nullptr;
  CString m_strProblem;
};
