/*
 * Checks that an exported table is UTF-16LE text with a byte-order mark, copies it unchanged into
 * the outputs folder, and writes a UTF-8 copy beside it, converted with WideCharToMultiByte. The
 * check comes first, so nothing is copied when the file is missing or malformed.
 */
#include "table_export.h"

#include <winnls.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace showcase {

namespace fs = std::filesystem;

void BringOutExport(const fs::path& exported, const fs::path& outputs) {
  std::ifstream in(exported, std::ios::binary);
  if (!in) throw std::runtime_error("no exported table at " + exported.string());
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  // An odd byte count cannot hold whole 16-bit units, so 7 bytes fails here; a file of just the
  // two mark bytes passes and yields an empty text.
  if (bytes.size() < 2 || bytes.size() % 2 != 0 || bytes.compare(0, 2, "\xFF\xFE") != 0) {
    throw std::runtime_error(exported.string() + " is not UTF-16LE text with a byte-order mark");
  }
  fs::create_directories(outputs);
  fs::copy_file(exported, outputs / exported.filename(), fs::copy_options::overwrite_existing);

  std::u16string text;
  // Starts after the two mark bytes and builds each unit low byte first, e.g. bytes 0x41 0x00 give
  // u'A'.
  for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
    text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                         static_cast<unsigned char>(bytes[i + 1]) << 8));
  }
  const int size = static_cast<int>(text.size());
  const int count =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  // A count of 0, from an empty text or a failed conversion, leaves utf8 empty, and an empty
  // .utf8.txt is still written.
  std::string utf8(static_cast<size_t>(count > 0 ? count : 0), '\0');
  if (count > 0)
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), count, nullptr, nullptr);
  fs::path readable = outputs / exported.filename();
  // replace_extension drops only the last extension, so table.xls becomes table.utf8.txt.
  readable.replace_extension(".utf8.txt");
  std::ofstream(readable, std::ios::binary) << utf8;
}

}  // namespace showcase
