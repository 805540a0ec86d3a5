#include "code_page.h"

#include <iconv.h>

#include <cerrno>

#include "machine/settings.h"
#include "winnls.h"

namespace kernel {
namespace {

constexpr std::string_view kUtf8Replacement = "\xEF\xBF\xBD";

// One iconv conversion descriptor, closed when done.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (Valid()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts as much as it can; returns the errno that stopped it (0 when all was done).
  int Run(const char*& in, size_t& inLeft, std::string& out) {
    char buffer[1024];
    while (inLeft > 0) {
      char* outPtr = buffer;
      size_t outLeft = sizeof buffer;
      const size_t result = iconv(cd_, const_cast<char**>(&in), &inLeft, &outPtr, &outLeft);
      out.append(buffer, static_cast<size_t>(outPtr - buffer));
      if (result == static_cast<size_t>(-1) && errno != E2BIG) return errno;
    }
    return 0;
  }

 private:
  iconv_t cd_;
};

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}

}  // namespace

UINT ResolveCodePage(UINT codePage) {
  switch (codePage) {
    case CP_ACP:
    case CP_THREAD_ACP:
      return machine::AnsiCodePage();
    case CP_OEMCP:
      return machine::AnsiCodePage() == 1252 ? 437 : machine::AnsiCodePage();
    default:
      return codePage;
  }
}

const char* IconvName(UINT codePage) {
  switch (codePage) {
    case CP_UTF8:
      return "UTF-8";
    case 936:
      return "CP936";
    case 54936:
      return "GB18030";
    case 932:
      return "CP932";
    case 949:
      return "CP949";
    case 950:
      return "BIG5";
    case 437:
      return "CP437";
    case 850:
      return "CP850";
    case 866:
      return "CP866";
    case 874:
      return "CP874";
    case 1250:
      return "CP1250";
    case 1251:
      return "CP1251";
    case 1252:
      return "CP1252";
    case 1253:
      return "CP1253";
    case 1254:
      return "CP1254";
    case 1255:
      return "CP1255";
    case 1256:
      return "CP1256";
    case 1257:
      return "CP1257";
    case 1258:
      return "CP1258";
    case 20127:
      return "ASCII";
    case 28591:
      return "ISO-8859-1";
    default:
      return nullptr;
  }
}

std::optional<Decoded> Decode(UINT codePage, std::string_view bytes) {
  const char* name = IconvName(codePage);
  if (name == nullptr) return std::nullopt;
  Converter converter("UTF-16LE", name);
  if (!converter.Valid()) return std::nullopt;
  const char16_t replacement = codePage == CP_UTF8 ? u'\xFFFD' : u'?';
  Decoded decoded;
  std::string out;
  const char* in = bytes.data();
  size_t inLeft = bytes.size();
  while (inLeft > 0) {
    if (converter.Run(in, inLeft, out) == 0) break;
    decoded.hadInvalid = true;
    out.append(reinterpret_cast<const char*>(&replacement), 2);
    ++in;  // skip the byte that could not start a character
    --inLeft;
  }
  decoded.text.assign(reinterpret_cast<const char16_t*>(out.data()), out.size() / 2);
  return decoded;
}

std::optional<Encoded> Encode(UINT codePage, std::u16string_view text,
                              std::string_view defaultChar) {
  const char* name = IconvName(codePage);
  if (name == nullptr) return std::nullopt;
  Converter converter(name, "UTF-16LE");
  if (!converter.Valid()) return std::nullopt;
  Encoded encoded;
  const char* in = reinterpret_cast<const char*>(text.data());
  size_t inLeft = text.size() * 2;
  while (inLeft > 0) {
    if (converter.Run(in, inLeft, encoded.bytes) == 0) break;
    encoded.usedDefault = true;
    encoded.bytes += codePage == CP_UTF8 ? kUtf8Replacement : defaultChar;
    // Skip the character that cannot be written: a pair of surrogates counts as one.
    const auto* unit = reinterpret_cast<const char16_t*>(in);
    const size_t skip =
        (IsHighSurrogate(unit[0]) && inLeft >= 4 && unit[1] >= 0xDC00 && unit[1] <= 0xDFFF) ? 4 : 2;
    in += std::min(skip, inLeft);
    inLeft -= std::min(skip, inLeft);
  }
  return encoded;
}

std::u16string WideFromAnsi(std::string_view text) {
  auto decoded = Decode(ResolveCodePage(CP_ACP), text);
  return decoded ? std::move(decoded->text) : std::u16string(text.begin(), text.end());
}

std::string AnsiFromWide(std::u16string_view text) {
  auto encoded = Encode(ResolveCodePage(CP_ACP), text, "?");
  return encoded ? std::move(encoded->bytes) : std::string();
}

}  // namespace kernel
