/*
 * Finds a profile file on the machine and reads its bytes into a ProfileDocument, choosing the
 * encoding from the byte-order mark. It remembers that encoding so that Save writes the edited
 * document back in the same form. Open fails only when the name cannot be mapped. A missing file
 * is recorded in Exists and yields an empty document that Save can still write.
 */
#include "profile_file.h"

#include <fstream>
#include <iterator>

#include "code_page.h"
#include "errors.h"
#include "path_argument.h"
#include "replace_file.h"
#include "text.h"

namespace kernel {

std::optional<ProfileFile> ProfileFile::Open(LPCWSTR fileName) {
  std::u16string name = fileName ? std::u16string(fileName) : u"win.ini";
  // Example: "app.ini" becomes "C:\Windows\app.ini", while "D:app.ini" and "dir\app.ini" stay as
  // given.
  if (name.find_first_of(u"\\/") == std::u16string::npos &&
      !(name.size() >= 2 && name[1] == u':')) {
    name = u"C:\\Windows\\" + name;
  }
  const auto path = MapArgument(name.c_str());
  if (!path) return std::nullopt;
  ProfileFile file;
  file.host_ = path->host;
  std::ifstream in(file.host_, std::ios::binary);
  file.exists_ = static_cast<bool>(in);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  std::u16string text;
  if (bytes.size() >= 2 && bytes.compare(0, 2, "\xFF\xFE") == 0) {
    file.encoding_ = Encoding::Utf16;
    // Reads little-endian pairs after the mark; an odd last byte is dropped.
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
      text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                    (static_cast<unsigned char>(bytes[i + 1]) << 8));
    }
  } else if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    file.encoding_ = Encoding::Utf8;
    text = Utf16FromUtf8(std::string_view(bytes).substr(3));
  } else {
    text = WideFromAnsi(bytes);
  }
  file.document_ = ProfileDocument::Parse(text);
  return file;
}

bool ProfileFile::Save() const {
  // Fails with ERROR_PATH_NOT_FOUND when the folder is missing, rather than creating it.
  if (!std::filesystem::is_directory(host_.parent_path())) return Fail(ERROR_PATH_NOT_FOUND, false);
  const std::u16string text = document_.Text();
  std::string bytes;
  switch (encoding_) {
    case Encoding::Utf16:
      bytes = "\xFF\xFE";
      for (char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
      }
      break;
    case Encoding::Utf8:
      bytes = "\xEF\xBB\xBF" + Utf8FromUtf16(text);
      break;
    case Encoding::Ansi:
      bytes = AnsiFromWide(text);
      break;
  }
  // Never rewritten in place: a full disk would cut the file and lose its other settings.
  if (const int error = ReplaceFileContent(host_, bytes); error != 0)
    return Fail(ErrorFromErrno(error, true), false);
  return true;
}

}  // namespace kernel
