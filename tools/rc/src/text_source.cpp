#include "text_source.h"

#include <iconv.h>
#include <unicode/utf.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <regex>

#include "compile_error.h"

namespace rc {
namespace {

// Turns a Windows code page number into an iconv name; 950 becomes "BIG5", and a number without
// its own case becomes "CP" plus the number (1252 gives "CP1252"), which iconv_open may refuse.
std::string IconvName(unsigned codePage) {
  switch (codePage) {
    case 65001:
      return "UTF-8";
    case 936:
      return "CP936";
    case 950:
      return "BIG5";
    case 1200:
      return "UTF-16LE";
    default:
      return "CP" + std::to_string(codePage);
  }
}

// Converts in 4096-byte output rounds, appending each round's output before looking at the result;
// E2BIG only means the buffer filled, so the loop goes on, while any other error closes the
// descriptor and throws. The message names the source encoding when decoding to UTF-8, else the
// target.
std::string Convert(std::string_view bytes, const std::string& from,
                    const std::string& to = "UTF-8") {
  iconv_t cd = iconv_open(to.c_str(), from.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1))
    throw CompileError("unknown code page " + (to == "UTF-8" ? from : to));
  std::string out;
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  char buffer[4096];
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    const size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<size_t>(outPtr - buffer));
    if (result == static_cast<size_t>(-1) && errno != E2BIG) {
      iconv_close(cd);
      throw CompileError(to == "UTF-8" ? "text that is not valid " + from
                                       : "text that " + to + " cannot write");
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::vector<uint8_t> ReadBinaryFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw CompileError("cannot read " + path.string());
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

std::string ToUtf8(std::string_view bytes, unsigned codePage) {
  return Convert(bytes, IconvName(codePage));
}

std::string FromUtf8(std::string_view text, unsigned codePage) {
  return Convert(text, "UTF-8", IconvName(codePage));
}

std::string ReadSourceText(const std::filesystem::path& path) {
  const auto raw = ReadBinaryFile(path);
  const std::string_view bytes(reinterpret_cast<const char*>(raw.data()), raw.size());
  if (bytes.substr(0, 2) == "\xFF\xFE") return Convert(bytes.substr(2), "UTF-16LE");
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return std::string(bytes.substr(3));
  static const std::regex pragma(R"(#\s*pragma\s+code_page\s*\(\s*(\d+)\s*\))");
  std::cmatch match;
  if (std::regex_search(bytes.data(), bytes.data() + bytes.size(), match, pragma)) {
    return ToUtf8(bytes, static_cast<unsigned>(std::stoul(match[1].str())));
  }
  return std::string(bytes);
}

std::u16string Utf16FromUtf8(std::string_view text) {
  std::optional<std::u16string> wide = unicode::Utf16FromUtf8(text);
  if (!wide) throw CompileError("text that is not valid UTF-8");
  return std::move(*wide);
}

}  // namespace rc
