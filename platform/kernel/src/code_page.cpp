#include "code_page.h"

#include <algorithm>
#include <cerrno>
#include <type_traits>

#include "fixed_output.h"
#include "iconv_converter.h"

#include "machine/settings.h"
#include "winnls.h"

namespace kernel {
namespace {

constexpr std::string_view kUtf8Replacement = "\xEF\xBF\xBD";

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}

// Code pages whose converters hold a letter back to join it with a following mark: their
// texts cannot be cut at ASCII characters. Every other code page here writes each ASCII
// character as the one byte of the same value, and a character that starts with a byte
// below 0x80 is that ASCII character.
bool JoinsCharacters(UINT codePage) {
  return codePage == 1255 || codePage == 1258;
}

template <class Unit>
bool IsAscii(Unit unit) {
  return static_cast<std::make_unsigned_t<Unit>>(unit) < 0x80;
}

template <class Unit>
size_t NextAscii(std::basic_string_view<Unit> text, size_t from) {
  while (from < text.size() && !IsAscii(text[from])) ++from;
  return from;
}

// Converts `text` onto the end of `out`: ASCII runs are copied, the rest goes through iconv
// a run at a time. A run that stops inside a character (a trail byte in the ASCII range, a
// four-byte sequence with digits) is carried on to the next ASCII character. `onError`
// writes the replacement for the sequence iconv refused at the start of its argument and
// returns how many units it skips. False when an output of fixed room ran out of it.
template <class Unit, class String, class OnError>
bool Convert(IconvConverter& converter, bool asciiRuns, std::basic_string_view<Unit> text,
             String& out, OnError onError) {
  const char* base = reinterpret_cast<const char*>(text.data());
  size_t pos = 0;
  while (pos < text.size()) {
    if (asciiRuns) {
      const size_t run = pos;
      while (pos < text.size() && IsAscii(text[pos])) ++pos;
      const size_t used = out.size();
      out.resize(used + (pos - run));
      if (out.size() != used + (pos - run)) return false;
      for (size_t i = run; i < pos; ++i)
        out[used + i - run] = static_cast<typename String::value_type>(text[i]);
      if (pos == text.size()) break;
    }
    size_t end = asciiRuns ? NextAscii(text, pos) : text.size();
    while (pos < end) {
      const char* in = base + pos * sizeof(Unit);
      size_t inLeft = (end - pos) * sizeof(Unit);
      const int error = converter.Run(in, inLeft, out);
      pos = static_cast<size_t>(in - base) / sizeof(Unit);
      if (error == 0) break;
      if (error == E2BIG) return false;
      if (error == EINVAL && end < text.size()) {
        end = NextAscii(text, end + 1);
        continue;
      }
      pos += onError(text.substr(pos), out);
    }
  }
  return converter.Finish(out);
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

namespace {

// Decodes onto `out`; nothing for an unknown code page, else whether it all fitted.
template <class Output>
std::optional<bool> DecodeOnto(UINT codePage, std::string_view bytes, Output& out,
                               bool& hadInvalid) {
  const char* name = IconvName(codePage);
  if (name == nullptr) return std::nullopt;
  IconvConverter* converter =
      IconvConverter::Get(codePage, name, IconvConverter::Direction::ToWide);
  if (converter == nullptr) return std::nullopt;
  const char16_t replacement = codePage == CP_UTF8 ? u'\xFFFD' : u'?';
  const bool fit = Convert(*converter, !JoinsCharacters(codePage), bytes, out,
                           [&](std::string_view, Output& onto) {
                             hadInvalid = true;
                             onto += replacement;
                             return size_t{1};  // skip the byte that could not start a character
                           });
  return fit;
}

template <class Output>
std::optional<bool> EncodeOnto(UINT codePage, std::u16string_view text,
                               std::string_view defaultChar, Output& out, bool& usedDefault) {
  const char* name = IconvName(codePage);
  if (name == nullptr) return std::nullopt;
  IconvConverter* converter =
      IconvConverter::Get(codePage, name, IconvConverter::Direction::FromWide);
  if (converter == nullptr) return std::nullopt;
  const bool fit = Convert(*converter, !JoinsCharacters(codePage), text, out,
                           [&](std::u16string_view rest, Output& onto) {
                             usedDefault = true;
                             onto += codePage == CP_UTF8 ? kUtf8Replacement : defaultChar;
                             // A pair of surrogates is one character.
                             return (IsHighSurrogate(rest[0]) && rest.size() >= 2 &&
                                     rest[1] >= 0xDC00 && rest[1] <= 0xDFFF)
                                        ? size_t{2}
                                        : size_t{1};
                           });
  return fit;
}

// Measures a conversion without keeping it: the text goes through in pieces of about
// kPiece units into one small buffer. A piece ends just after a character below '0', which
// no code page here uses inside a character, so each piece converts as it would inside the
// whole text; the converters that join letters with marks take the text whole.
constexpr size_t kPiece = 4096;

template <class Unit, class Scratch, class ConvertOnto>
std::optional<Placed> MeasureInPieces(bool cuts, std::basic_string_view<Unit> text,
                                      ConvertOnto convertOnto) {
  Scratch scratch;
  scratch.reserve(kPiece + IconvConverter::kSlack);
  Placed measured;
  measured.fit = true;
  for (size_t from = 0; from < text.size();) {
    size_t end = cuts ? std::min(text.size(), from + kPiece) : text.size();
    while (end < text.size() && static_cast<std::make_unsigned_t<Unit>>(text[end - 1]) >= u'0')
      ++end;
    scratch.clear();
    if (!convertOnto(text.substr(from, end - from), scratch, measured.replaced))
      return std::nullopt;
    measured.length += scratch.size();
    from = end;
  }
  return measured;
}

}  // namespace

std::optional<Decoded> Decode(UINT codePage, std::string_view bytes) {
  Decoded decoded;
  // No code page makes more UTF-16 units than bytes.
  decoded.text.reserve(bytes.size() + IconvConverter::kSlack);
  if (!DecodeOnto(codePage, bytes, decoded.text, decoded.hadInvalid)) return std::nullopt;
  return decoded;
}

std::optional<Placed> DecodedLength(UINT codePage, std::string_view bytes) {
  if (IconvName(codePage) == nullptr) return std::nullopt;
  return MeasureInPieces<char, std::u16string>(
      !JoinsCharacters(codePage), bytes,
      [&](std::string_view piece, std::u16string& out, bool& replaced) {
        return DecodeOnto(codePage, piece, out, replaced).has_value();
      });
}

std::optional<Placed> DecodeInto(UINT codePage, std::string_view bytes, char16_t* out,
                                 size_t room) {
  FixedOutput<char16_t> onto(out, room);
  Placed placed;
  const std::optional<bool> fit = DecodeOnto(codePage, bytes, onto, placed.replaced);
  if (!fit) return std::nullopt;
  placed.fit = *fit && !onto.Overflowed();
  placed.length = onto.size();
  return placed;
}

std::optional<Encoded> Encode(UINT codePage, std::u16string_view text,
                              std::string_view defaultChar) {
  Encoded encoded;
  encoded.bytes.reserve(text.size() + IconvConverter::kSlack);
  if (!EncodeOnto(codePage, text, defaultChar, encoded.bytes, encoded.usedDefault))
    return std::nullopt;
  return encoded;
}

std::optional<Placed> EncodedLength(UINT codePage, std::u16string_view text,
                                    std::string_view defaultChar) {
  if (IconvName(codePage) == nullptr) return std::nullopt;
  return MeasureInPieces<char16_t, std::string>(
      !JoinsCharacters(codePage), text,
      [&](std::u16string_view piece, std::string& out, bool& replaced) {
        return EncodeOnto(codePage, piece, defaultChar, out, replaced).has_value();
      });
}

std::optional<Placed> EncodeInto(UINT codePage, std::u16string_view text,
                                 std::string_view defaultChar, char* out, size_t room) {
  FixedOutput<char> onto(out, room);
  Placed placed;
  const std::optional<bool> fit = EncodeOnto(codePage, text, defaultChar, onto, placed.replaced);
  if (!fit) return std::nullopt;
  placed.fit = *fit && !onto.Overflowed();
  placed.length = onto.size();
  return placed;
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
