// A decoding library for tests, with the entry points of the real one: DecodePictureFile
// reads what to answer from the "picture" itself, a text file of lines: the result first,
// then one line a symbol, "version level mask bytes" with the bytes in hexadecimal ("-" for
// none, "null" for a symbol that gives no data pointer at all). Built once more without
// GetDecodeMaskingNo, as a library that lacks an entry point.
#include <windows.h>

#include <sstream>
#include <string>
#include <vector>

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct Symbol {
  int version = 0;
  int level = 0;
  int mask = 0;
  std::string data;
  bool noData = false;
};

std::vector<Symbol>& Symbols() {
  static std::vector<Symbol> symbols;
  return symbols;
}

std::string FileText(const char* path) {
  HANDLE file =
      CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string text(GetFileSize(file, nullptr), '\0');
  DWORD read = 0;
  ReadFile(file, text.data(), static_cast<DWORD>(text.size()), &read, nullptr);
  CloseHandle(file);
  return text;
}

std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

const Symbol& At(int index) {
  static const Symbol none;
  const auto& symbols = Symbols();
  return index >= 0 && static_cast<size_t>(index) < symbols.size()
             ? symbols[static_cast<size_t>(index)]
             : none;
}

}  // namespace

EXPORT void SetDecodeSymbolCount(int) {}
EXPORT void SetDecodeEffectLevel(int) {}
EXPORT void SetBrightnessBorder(int) {}
EXPORT void SetMinimumModuleSize(unsigned char) {}

EXPORT int DecodePictureFile(const char* path) {
  std::istringstream in(FileText(path));
  int result = -1;  // no file: as the real library answers
  in >> result;
  Symbols().clear();
  Symbol symbol;
  std::string hex;
  while (in >> symbol.version >> symbol.level >> symbol.mask >> hex) {
    symbol.noData = hex == "null";
    symbol.data = hex == "-" || symbol.noData ? std::string() : FromHex(hex);
    Symbols().push_back(symbol);
  }
  return result;
}

EXPORT int GetDecodeVersion(int symbol) {
  return At(symbol).version;
}

EXPORT int GetDecodeLevel(int symbol) {
  return At(symbol).level;
}

EXPORT void GetConcatenationInfo(int, int* position, int* count) {
  *position = -1;
  *count = -1;
}

#ifndef LEAVE_OUT_MASK
EXPORT int GetDecodeMaskingNo(int symbol) {
  return At(symbol).mask;
}
#endif

EXPORT void GetDecodeData(int symbol, char** data) {
  static std::string bytes;
  bytes = At(symbol).data;
  *data = At(symbol).noData ? nullptr : bytes.data();
}
