// A decoding library for tests, with the entry points of the real one: DecodePictureFile
// reads what to answer from the "picture" itself, a text file of lines: the result first,
// then one line a symbol, "version level mask bytes" with the bytes in hexadecimal ("-" for
// none, "null" for a symbol that gives no data pointer at all). Built once more without
// GetDecodeMaskingNo, as a library that lacks an entry point. Every call, with its
// arguments, and the library's loading and unloading are appended to c:\pandrel\calls.log;
// the picture's decoding notes whether the wait cursor shows.
#include <windows.h>

#include <cstdio>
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

void Log(const std::string& line) {
  HANDLE file =
      CreateFileA("c:\\pandrel\\calls.log", GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  SetFilePointer(file, 0, nullptr, FILE_END);
  const std::string text = line + "\n";
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

// Written with snprintf: std::to_string would give the library a unique symbol, which would
// keep it loaded for the rest of the process.
void LogCall(const char* entry, int argument) {
  char line[64];
  std::snprintf(line, sizeof line, "%s(%d)", entry, argument);
  Log(line);
}

struct LoadLog {
  LoadLog() { Log("load"); }
  ~LoadLog() { Log("unload"); }
} loadLog;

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

EXPORT void SetDecodeSymbolCount(int count) {
  LogCall("SetDecodeSymbolCount", count);
}
EXPORT void SetDecodeEffectLevel(int level) {
  LogCall("SetDecodeEffectLevel", level);
}
EXPORT void SetBrightnessBorder(int border) {
  LogCall("SetBrightnessBorder", border);
}
EXPORT void SetMinimumModuleSize(unsigned char pixels) {
  LogCall("SetMinimumModuleSize", pixels);
}

EXPORT int DecodePictureFile(const char* path) {
  const bool waiting = GetCursor() == LoadCursorW(nullptr, IDC_WAIT);
  Log(std::string("DecodePictureFile(") + path + (waiting ? ") wait cursor" : ")"));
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
  LogCall("GetDecodeVersion", symbol);
  return At(symbol).version;
}

EXPORT int GetDecodeLevel(int symbol) {
  LogCall("GetDecodeLevel", symbol);
  return At(symbol).level;
}

EXPORT void GetConcatenationInfo(int symbol, int* position, int* count) {
  LogCall("GetConcatenationInfo", symbol);
  *position = -1;
  *count = -1;
}

#ifndef LEAVE_OUT_MASK
EXPORT int GetDecodeMaskingNo(int symbol) {
  LogCall("GetDecodeMaskingNo", symbol);
  return At(symbol).mask;
}
#endif

EXPORT void GetDecodeData(int symbol, char** data) {
  LogCall("GetDecodeData", symbol);
  static std::string bytes;
  bytes = At(symbol).data;
  *data = At(symbol).noData ? nullptr : bytes.data();
}
