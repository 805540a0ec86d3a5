/*
 * Puts a file's contents on the clipboard as if a user had copied them. A .bmp file becomes
 * CF_DIB, the file without its 14-byte file header, and any other file becomes CF_UNICODETEXT
 * decoded from UTF-8. Each failure throws std::runtime_error, freeing the memory block first
 * whenever the clipboard has not taken it.
 */
#include "clipboard_file.h"

#include <winbase.h>
#include <winuser.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "utf.h"

namespace desktop::session {
namespace {

constexpr size_t kBmpFileHeader = 14;
constexpr size_t kBmpInfoHeader = 40;

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return std::string(std::istreambuf_iterator<char>(in), {});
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
  // The file must be large enough for both headers. Example: a 60-byte file starting with "BM"
  // gives a 46-byte block.
  if (bytes.size() < kBmpFileHeader + kBmpInfoHeader || bytes.compare(0, 2, "BM") != 0) {
    throw std::runtime_error(file.string() + " is not a Windows bitmap file");
  }
  return CopyToGlobal(bytes.data() + kBmpFileHeader, bytes.size() - kBmpFileHeader);
}

HGLOBAL TextOf(std::string bytes, const std::filesystem::path& file) {
  // A leading UTF-8 byte-order mark is dropped so that it does not become a U+FEFF character in
  // the text.
  if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
  std::optional<std::u16string> text = FromUtf8(bytes);
  if (!text) throw std::runtime_error(file.string() + " is not UTF-8 text");
  // CF_UNICODETEXT is terminated by a null unit, and the byte count includes it: "hi" becomes 3
  // units, 6 bytes.
  text->push_back(u'\0');
  return CopyToGlobal(text->data(), text->size() * sizeof(char16_t));
}

}  // namespace

void PutFileOnClipboard(const std::filesystem::path& file) {
  const std::string bytes = ReadFile(file);
  // Only these two spellings count; ".Bmp" takes the text path.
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
  // Once SetClipboardData succeeds the clipboard holds the block, so it is freed only on failure.
  if (!placed) {
    GlobalFree(block);
    throw std::runtime_error("the clipboard refused " + file.string());
  }
}

}  // namespace desktop::session
