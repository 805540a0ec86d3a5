#include "clipboard_file.h"

#include <winbase.h>
#include <winnls.h>
#include <winuser.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace desktop::session {
namespace {

constexpr size_t kBmpFileHeader = 14;
constexpr size_t kBmpInfoHeader = 40;

// A regular file is read into room made once at its size; a pipe as its bytes come.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::string bytes;
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (!error) bytes.reserve(static_cast<size_t>(size));
  char chunk[1 << 16];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
    bytes.append(chunk, static_cast<size_t>(in.gcount()));
  if (in.bad()) throw std::runtime_error("cannot read " + file.string());
  return bytes;
}

HGLOBAL CopyToGlobal(const void* data, size_t size) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
  if (block == nullptr) throw std::runtime_error("no memory for the clipboard");
  std::memcpy(GlobalLock(block), data, size);
  GlobalUnlock(block);
  return block;
}

// The DIB block of a .bmp file: the file without its 14-byte file header.
HGLOBAL DibOf(const std::string& bytes, const std::filesystem::path& file) {
  if (bytes.size() < kBmpFileHeader + kBmpInfoHeader || bytes.compare(0, 2, "BM") != 0) {
    throw std::runtime_error(file.string() + " is not a Windows bitmap file");
  }
  return CopyToGlobal(bytes.data() + kBmpFileHeader, bytes.size() - kBmpFileHeader);
}

// The text is converted straight into its block, made at the most units it can need (one a
// byte) and cut to what it holds.
HGLOBAL TextOf(std::string_view bytes, const std::filesystem::path& file) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  if (bytes.size() >= INT_MAX) throw std::runtime_error(file.string() + " is too large");
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (bytes.size() + 1) * sizeof(char16_t));
  if (block == nullptr) throw std::runtime_error("no memory for the clipboard");
  auto* text = static_cast<char16_t*>(GlobalLock(block));
  const int size = static_cast<int>(bytes.size());
  const int count = bytes.empty() ? 0
                                  : MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(),
                                                        size, text, size);
  if (count <= 0 && !bytes.empty()) {
    GlobalUnlock(block);
    GlobalFree(block);
    throw std::runtime_error(file.string() + " is not UTF-8 text");
  }
  text[count] = u'\0';
  GlobalUnlock(block);
  HGLOBAL cut = GlobalReAlloc(block, (static_cast<size_t>(count) + 1) * sizeof(char16_t), 0);
  return cut != nullptr ? cut : block;
}

}  // namespace

void PutFileOnClipboard(const std::filesystem::path& file) {
  const std::string bytes = ReadFile(file);
  const bool picture = file.extension() == ".bmp" || file.extension() == ".BMP";
  HGLOBAL block = picture ? DibOf(bytes, file) : TextOf(bytes, file);
  // The clipboard keeps data only for an owner window; a hidden one stands for the program
  // the user copied from, and the data stays when it goes.
  HWND owner =
      CreateWindowExW(0, u"STATIC", u"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  if (owner == nullptr || !OpenClipboard(owner)) {
    if (owner != nullptr) DestroyWindow(owner);
    GlobalFree(block);
    throw std::runtime_error("the clipboard is held open by another window");
  }
  EmptyClipboard();
  const bool placed = SetClipboardData(picture ? CF_DIB : CF_UNICODETEXT, block) != nullptr;
  CloseClipboard();
  DestroyWindow(owner);
  if (!placed) {
    GlobalFree(block);
    throw std::runtime_error("the clipboard refused " + file.string());
  }
}

}  // namespace desktop::session
