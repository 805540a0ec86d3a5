/*
 * Finds and loads the QR decoding library. DecoderKey reads the key from the settings file,
 * falling back to the built-in one. DecoderLibraryPath deciphers the stored name with that key
 * through DecryptHexText, and LibraryPathInDataFolder renames and checks it. CQrDecoderLibrary
 * loads the resulting path, fills each entry-point pointer and keeps the first problem for the
 * caller. The module is freed when the object is destroyed.
 */
#include "parvane/capture/decoder_library.h"

#include <cipher/hex_text.h>

namespace {

constexpr char16_t kSettingsFile[] = u"c:\\pandrel\\qr.ini";
constexpr char16_t kDataFolder[] = u"c:\\pandrel\\";
// The buffer is one longer for the terminator, so a longer key setting is cut to 8 characters.
constexpr int kKeyLength = 8;
// The key the library's name was enciphered with; a setting may replace it.
constexpr char16_t kBuiltInKey[] = u"Zindrel8";
// The library's name, enciphered.
constexpr char16_t kStoredLibraryName[] = u"|c|dc|71|b5|68|4a|d5|58|7e|7e|69|9a|b5|42|ab|83|3b";
// Characters a file name in a folder cannot hold (separators, a drive, wildcards).
constexpr char16_t kNotInFileNames[] = u"\\/:*?\"<>|";

// Rejects empty names, "." and "..", control characters, and any separator, drive or wildcard
// character. For example, "..\x.dll" fails on its backslash.
bool IsPlainFileName(const CString& name) {
  if (name.IsEmpty() || name == u"." || name == u"..") return false;
  for (int i = 0; i < name.GetLength(); ++i) {
    if (name[i] < u' ') return false;
  }
  return name.FindOneOf(kNotInFileNames) < 0;
}

}  // namespace

CString DecoderKey() {
  WCHAR key[kKeyLength + 1] = {};
  GetPrivateProfileStringW(u"main", u"m_decodekey", kBuiltInKey, key, kKeyLength + 1,
                           kSettingsFile);
  return CString(key);
}

CString DecoderLibraryPath(const CString& key) {
  return LibraryPathInDataFolder(CString(DecryptHexText(key.Str(), kStoredLibraryName)));
}

CString LibraryPathInDataFolder(CString name) {
  // Every occurrence is replaced before the check, so the check sees the final name.
  name.Replace(u"vellumor.rar", u"vellumor1.rar");
  if (!IsPlainFileName(name)) return CString();
  return CString(kDataFolder) + name;
}

CQrDecoderLibrary::CQrDecoderLibrary(const CString& path) {
  // An empty path, such as a rejected name, skips loading and falls through to the load error.
  if (!path.IsEmpty()) m_hLibrary = LoadLibraryW(path);
  if (m_hLibrary == nullptr) {
    m_strProblem = CString(u"错误信息：无法载入识别程序库 ") + path;
    return;
  }
  // Every entry point is looked up even after one is missing. A missing one stays nullptr, so
  // callers must check Problem() before calling any of them.
  Find(SetDecodeSymbolCount, "SetDecodeSymbolCount");
  Find(SetDecodeEffectLevel, "SetDecodeEffectLevel");
  Find(SetBrightnessBorder, "SetBrightnessBorder");
  Find(SetMinimumModuleSize, "SetMinimumModuleSize");
  Find(DecodePictureFile, "DecodePictureFile");
  Find(GetDecodeVersion, "GetDecodeVersion");
  Find(GetDecodeLevel, "GetDecodeLevel");
  Find(GetConcatenationInfo, "GetConcatenationInfo");
  Find(GetDecodeMaskingNo, "GetDecodeMaskingNo");
  Find(GetDecodeData, "GetDecodeData");
}

CQrDecoderLibrary::~CQrDecoderLibrary() {
  // Frees the module only when the constructor managed to load it.
  if (m_hLibrary != nullptr) FreeLibrary(m_hLibrary);
}

template <class Entry>
void CQrDecoderLibrary::Find(Entry*& entry, const char* name) {
  entry = reinterpret_cast<Entry*>(GetProcAddress(m_hLibrary, name));
  // The first missing entry point is the one reported.
  if (entry == nullptr && m_strProblem.IsEmpty())
    m_strProblem = CString(u"错误信息：识别程序库缺少入口 ") + CString(name);
}
