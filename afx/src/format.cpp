// printf-style formatting on UTF-16 with arguments captured by type.
//
// Accepted: flags "-+ #0", width and precision (numbers or '*'), the length prefixes
// h hh l ll L w z j t I I32 I64 (read and ignored: the argument's own type decides), and the
// conversions d i u o x X c C s S f F e E g G a A p %. %n writes nothing. A conversion
// without a matching argument, or with an argument of an unusable kind, prints nothing;
// an unknown conversion is copied as written.
#include <cstdio>
#include <string>

#include "afx/cstring.h"

namespace afx {

namespace {

// One parsed conversion: flags as written, width and precision with -1 meaning none, and the
// conversion letter.
struct Spec {
  std::string flags;
  int width = -1;
  int precision = -1;
  char conversion = 0;
  bool LeftAlign() const { return flags.find('-') != std::string::npos; }
};

// Hands out the captured arguments in order. Past the end, Next gives null and NextInt gives 0, so
// surplus conversions print nothing and a missing '*' count reads as 0.
class ArgCursor {
 public:
  explicit ArgCursor(std::span<const FormatArg> args) : args_(args) {}
  const FormatArg* Next() { return next_ < args_.size() ? &args_[next_++] : nullptr; }
  int NextInt() {
    const FormatArg* a = Next();
    return a ? static_cast<int>(a->AsSigned()) : 0;
  }

 private:
  std::span<const FormatArg> args_;
  size_t next_ = 0;
};

// Each char becomes one UTF-16 unit, which holds for the ASCII that snprintf produces here.
std::u16string Widen(const std::string& ascii) {
  return std::u16string(ascii.begin(), ascii.end());
}

// Pads `body` with blanks to the field width.
std::u16string Pad(std::u16string body, const Spec& spec) {
  // The '0' flag has no effect here; text and characters are padded with blanks only. Width 5 on
  // "ab" gives "   ab", or "ab   " with '-'.
  if (spec.width > 0 && body.size() < static_cast<size_t>(spec.width)) {
    const std::u16string blanks(spec.width - body.size(), u' ');
    body = spec.LeftAlign() ? body + blanks : blanks + body;
  }
  return body;
}

// Formats one number with the C library, which follows the same rules for these conversions.
template <typename T>
std::u16string Number(const Spec& spec, const char* lengthPrefix, T value) {
  // Rebuilds the spec as a narrow pattern; flags "0", width 8, prefix "ll" and 'x' give "%08llx".
  // A first call sizes the output and a second writes it.
  std::string pattern = "%" + spec.flags;
  if (spec.width > 0) pattern += std::to_string(spec.width);
  if (spec.precision >= 0) pattern += "." + std::to_string(spec.precision);
  pattern += lengthPrefix;
  pattern += spec.conversion;
  const int n = std::snprintf(nullptr, 0, pattern.c_str(), value);
  // An empty result or an encoding error gives no output.
  if (n <= 0) return {};
  std::string out(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(out.data(), out.size(), pattern.c_str(), value);
  out.resize(static_cast<size_t>(n));
  return Widen(out);
}

// Accepts wide and narrow strings and prints "(null)" for a null pointer; any other argument kind
// prints nothing. Precision cuts the text to that many UTF-16 units before padding.
std::u16string Text(const Spec& spec, const FormatArg& arg) {
  std::u16string body;
  if (arg.GetKind() == FormatArg::Kind::Wide) {
    body = arg.Wide() ? std::u16string(arg.Wide()) : u"(null)";
  } else if (arg.GetKind() == FormatArg::Kind::Narrow) {
    body = arg.Narrow() ? CString(arg.Narrow()).Str() : u"(null)";
  } else {
    return {};
  }
  if (spec.precision >= 0 && body.size() > static_cast<size_t>(spec.precision))
    body.resize(spec.precision);
  return Pad(body, spec);
}

// Takes the low 16 bits of an integer argument as one UTF-16 unit; a string or real prints
// nothing.
std::u16string Character(const Spec& spec, const FormatArg& arg) {
  if (arg.GetKind() != FormatArg::Kind::Signed && arg.GetKind() != FormatArg::Kind::Unsigned)
    return {};
  return Pad(std::u16string(1, static_cast<char16_t>(arg.AsUnsigned())), spec);
}

// Number conversions accept integers, reals and pointers alike, each turned into the conversion's
// type: %d of 2.7 prints 2 and %f of 3 prints 3.000000. The "ll" prefix matches the long long
// values passed to snprintf.
std::u16string Convert(const Spec& spec, const FormatArg& arg) {
  using Kind = FormatArg::Kind;
  const bool numeric = arg.GetKind() == Kind::Signed || arg.GetKind() == Kind::Unsigned ||
                       arg.GetKind() == Kind::Real || arg.GetKind() == Kind::Pointer;
  switch (spec.conversion) {
    case 'd':
    case 'i':
      return numeric ? Number(spec, "ll", static_cast<long long>(arg.AsSigned()))
                     : std::u16string();
    case 'u':
    case 'o':
    case 'x':
    case 'X':
      return numeric ? Number(spec, "ll", static_cast<unsigned long long>(arg.AsUnsigned()))
                     : std::u16string();
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
      return numeric ? Number(spec, "", arg.AsReal()) : std::u16string();
    case 'p': {
      if (!numeric) return {};
      Spec hex = spec;
      hex.conversion = 'X';
      // Pointers print as upper-case hex, zero-padded to two digits per byte: 16 digits with
      // 8-byte pointers.
      hex.precision = 2 * sizeof(void*);
      return Number(hex, "ll", static_cast<unsigned long long>(arg.AsUnsigned()));
    }
    case 'c':
    case 'C':
      return Character(spec, arg);
    case 's':
    case 'S':
      return Text(spec, arg);
    default:
      return {};
  }
}

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// Reads a width or precision at `p`: digits, or '*' taken from the arguments.
int ReadCount(const char16_t*& p, ArgCursor& args) {
  if (*p == u'*') {
    ++p;
    return args.NextInt();
  }
  int n = 0;
  while (IsDigit(*p)) {
    // Digits are capped at 1<<20, 1048576, so a huge width cannot overflow int.
    n = std::min(n * 10 + (*p - u'0'), 1 << 20);
    ++p;
  }
  return n;
}

// Skips prefixes in any number and order, so "%I64d", "%lld" and "%hd" all read the next argument
// by its own kind.
void SkipLengthPrefix(const char16_t*& p) {
  for (;;) {
    if (p[0] == u'I' && p[1] == u'6' && p[2] == u'4') {
      p += 3;
    } else if (p[0] == u'I' && p[1] == u'3' && p[2] == u'2') {
      p += 3;
    } else if (*p == u'h' || *p == u'l' || *p == u'L' || *p == u'w' || *p == u'z' || *p == u'j' ||
               *p == u't' || *p == u'I') {
      ++p;
    } else {
      return;
    }
  }
}

}  // namespace

// Reals are truncated toward zero, and string kinds give 0.
int64_t FormatArg::AsSigned() const {
  switch (kind_) {
    case Kind::Signed:
      return signed_;
    case Kind::Unsigned:
    case Kind::Pointer:
      return static_cast<int64_t>(unsigned_);
    case Kind::Real:
      return static_cast<int64_t>(real_);
    default:
      return 0;
  }
}

uint64_t FormatArg::AsUnsigned() const {
  // A negative signed value is kept to its own byte width: an int of -1 with bytes_ 4 gives
  // 0xFFFFFFFF, so %x prints ffffffff rather than 16 digits.
  if (kind_ == Kind::Signed && signed_ < 0 && bytes_ < sizeof(uint64_t)) {
    return static_cast<uint64_t>(signed_) & ((uint64_t{1} << (8 * bytes_)) - 1);
  }
  return kind_ == Kind::Unsigned || kind_ == Kind::Pointer ? unsigned_
                                                           : static_cast<uint64_t>(AsSigned());
}

double FormatArg::AsReal() const {
  switch (kind_) {
    case Kind::Real:
      return real_;
    case Kind::Signed:
      return static_cast<double>(signed_);
    case Kind::Unsigned:
    case Kind::Pointer:
      return static_cast<double>(unsigned_);
    default:
      return 0;
  }
}

FormatArg::FormatArg(const CString& text) : kind_(Kind::Wide), wide_(text.GetString()) {}

// Replaces %1 through %9 with texts[0] through texts[8]. A number with no text, such as %3 with
// two texts, is copied as written, and a % followed by anything else is copied as a plain
// character.
CString FormatPlaceholders(const WCHAR* format, std::span<const CString> texts) {
  CString out;
  for (const WCHAR* p = format; p && *p; ++p) {
    if (p[0] == u'%' && p[1] >= u'1' && p[1] <= u'9') {
      const size_t index = static_cast<size_t>(p[1] - u'1');
      if (index < texts.size()) {
        out += texts[index];
      } else {
        out.Append(p, 2);
      }
      ++p;
    } else {
      out += *p;
    }
  }
  return out;
}

}  // namespace afx

// Reads format from left to right: copies plain text, turns %% into %, parses each spec and passes
// each known conversion with the next argument to Convert. The string's text is replaced only at
// the end.
void CString::FormatList(const WCHAR* format, std::span<const afx::FormatArg> args) {
  std::u16string out;
  afx::ArgCursor cursor(args);
  const char16_t* p = format ? format : u"";
  while (*p) {
    if (*p != u'%') {
      out.push_back(*p++);
      continue;
    }
    const char16_t* start = p++;
    if (*p == u'%') {
      out.push_back(u'%');
      ++p;
      continue;
    }
    afx::Spec spec;
    while (*p == u'-' || *p == u'+' || *p == u' ' || *p == u'#' || *p == u'0')
      spec.flags.push_back(static_cast<char>(*p++));
    spec.width = afx::ReadCount(p, cursor);
    if (spec.width < 0) {  // a negative '*' width means left alignment
      spec.flags.push_back('-');
      spec.width = -spec.width;
    }
    if (*p == u'.') {
      ++p;
      // A negative '*' precision becomes -1, meaning none, so %.*f with -3 prints as %f.
      spec.precision = std::max(afx::ReadCount(p, cursor), -1);
    }
    afx::SkipLengthPrefix(p);
    const char16_t conversion = *p;
    // A format that ends inside a spec, such as "50%", copies the unfinished spec and stops.
    if (conversion == 0) {
      out.append(start, p);
      break;
    }
    ++p;
    // %n takes no argument of its own, though any '*' width or precision before it has already
    // consumed one.
    if (conversion == u'n') continue;
    // An unknown letter is copied along with its spec, so "%5q" stays "%5q", and no argument is
    // used.
    if (std::u16string_view(u"diuoxXcCsSfFeEgGaAp").find(conversion) == std::u16string_view::npos) {
      out.append(start, p);
      continue;
    }
    spec.conversion = static_cast<char>(conversion);
    if (const afx::FormatArg* arg = cursor.Next()) out += afx::Convert(spec, *arg);
  }
  text_ = std::move(out);
}
