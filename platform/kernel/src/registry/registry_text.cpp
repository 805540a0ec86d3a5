#include "registry_text.h"

#include <cstdio>
#include <optional>

#include "text.h"
#include "winreg.h"

namespace kernel {
namespace {

// The first non-empty line must equal this exactly, so case and spacing matter.
constexpr std::u16string_view kHeader = u"Windows Registry Editor Version 5.00";

// A file starting with FF FE is UTF-16LE: each following pair of bytes is one unit, low byte
// first, and an odd last byte is dropped. Any other file is UTF-8, with a UTF-8 byte-order mark
// removed first.
std::u16string DecodeFile(std::string_view bytes) {
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
      static_cast<unsigned char>(bytes[1]) == 0xFE) {
    std::u16string text;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
      text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                    (static_cast<unsigned char>(bytes[i + 1]) << 8));
    }
    return text;
  }
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  return Utf16FromUtf8(bytes);
}

// The carriage return stripped here is what is left of a CRLF break once lines are split at the
// line feed.
std::u16string_view Trim(std::u16string_view text) {
  while (!text.empty() && (text.front() == u' ' || text.front() == u'\t' || text.front() == u'\r'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == u' ' || text.back() == u'\t' || text.back() == u'\r'))
    text.remove_suffix(1);
  return text;
}

// Logical lines: a line ending in a backslash continues on the next one (long hex values).
// A line is complete when a line break ends it: every line of a whole file is.
struct Line {
  // The 1-based number of the first physical line of the logical line, used in problem reports.
  int number;
  std::u16string text;
  bool complete = false;
};

// The loop also runs once when start equals the size, so text ending in a line break yields a
// final empty line. That line is not complete, and the parser skips it as empty.
std::vector<Line> LogicalLines(std::u16string_view text) {
  std::vector<Line> lines;
  bool continuing = false;
  int number = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(u'\n', start);
    if (end == std::u16string_view::npos) end = text.size();
    const std::u16string_view line = Trim(text.substr(start, end - start));
    ++number;
    if (continuing) {
      lines.back().text += line;
    } else {
      lines.push_back(Line{number, std::u16string(line)});
    }
    std::u16string& joined = lines.back().text;
    // A trailing backslash continues only on a line that is not a key line and holds '='. Example:
    // "\"a\"=hex:01,\\" followed by "02" becomes "\"a\"=hex:01,02".
    continuing = !joined.empty() && joined.back() == u'\\' && joined[0] != u'[' &&
                 joined.find(u'=') != std::u16string::npos;
    if (continuing) joined.pop_back();
    // A file that ends right after a continuing line leaves that line incomplete, so the parser
    // reports it as cut short.
    lines.back().complete = end < text.size() && !continuing;
    start = end + 1;
  }
  return lines;
}

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// The code unit of four hex digits at text[pos], if they are there.
std::optional<char16_t> HexUnit(std::u16string_view text, std::size_t pos) {
  // Example: "00e9" gives 0xE9; fewer than four units left, or any non-hex digit, gives nothing.
  if (pos + 4 > text.size()) return std::nullopt;
  unsigned unit = 0;
  for (std::size_t i = pos; i < pos + 4; ++i) {
    const int digit = HexDigit(text[i]);
    if (digit < 0) return std::nullopt;
    unit = unit * 16 + static_cast<unsigned>(digit);
  }
  return static_cast<char16_t>(unit);
}

// A quoted string at text[pos]; advances pos past it. A backslash takes the next character
// as it is (\\, \"), except in \uXXXX, one UTF-16 unit the file cannot hold as it stands.
std::optional<std::u16string> QuotedString(std::u16string_view text, std::size_t& pos) {
  if (pos >= text.size() || text[pos] != u'"') return std::nullopt;
  std::u16string out;
  for (++pos; pos < text.size(); ++pos) {
    // A backslash in the last position takes nothing after it; it is kept as an ordinary
    // character, and the string then has no closing quote and fails.
    if (text[pos] == u'\\' && pos + 1 < text.size()) {
      const auto unit = text[pos + 1] == u'u' ? HexUnit(text, pos + 2) : std::nullopt;
      if (unit) {
        out += *unit;
        // pos lands on the last hex digit and the loop's ++pos steps past it. Example: a backslash
        // at 3 with u at 4 ends at 8.
        pos += 5;
      } else {
        out += text[++pos];
      }
    } else if (text[pos] == u'"') {
      ++pos;
      return out;
    } else {
      out += text[pos];
    }
  }
  return std::nullopt;
}

// Fails on empty text, on more than maxDigits digits, or on any non-hex character; the callers
// pass 2 or 8 digits.
std::optional<uint64_t> HexNumber(std::u16string_view text, std::size_t maxDigits) {
  if (text.empty() || text.size() > maxDigits) return std::nullopt;
  uint64_t value = 0;
  for (char16_t c : text) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<uint64_t>(digit);
  }
  return value;
}

// Each comma-separated item, trimmed, must be one or two hex digits. Empty text gives no bytes,
// and "01," is accepted because the loop stops once start passes the end, but "01,,02" fails on
// its empty item.
std::optional<std::vector<BYTE>> HexBytes(std::u16string_view text) {
  std::vector<BYTE> bytes;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(u',', start);
    if (end == std::u16string_view::npos) end = text.size();
    const auto byte = HexNumber(Trim(text.substr(start, end - start)), 2);
    if (!byte) return std::nullopt;
    bytes.push_back(static_cast<BYTE>(*byte));
    start = end + 1;
  }
  return bytes;
}

// Example: "ab" gives 61 00 62 00 00 00, with the terminating zero unit included in the data.
std::vector<BYTE> StringBytes(std::u16string_view text) {
  std::vector<BYTE> bytes;
  for (char16_t c : text) {
    bytes.push_back(static_cast<BYTE>(c & 0xFF));
    bytes.push_back(static_cast<BYTE>(c >> 8));
  }
  bytes.push_back(0);
  bytes.push_back(0);
  return bytes;
}

struct ParsedData {
  bool remove = false;
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
};

// "-" deletes the value; a quoted string becomes REG_SZ; dword: takes up to eight hex digits; hex:
// gives REG_BINARY; hex(type): gives that type. Trailing text after a quoted string, or any other
// form, fails.
std::optional<ParsedData> ParseData(std::u16string_view text) {
  ParsedData parsed;
  if (text == u"-") {
    parsed.remove = true;
    return parsed;
  }
  if (!text.empty() && text[0] == u'"') {
    std::size_t pos = 0;
    const auto value = QuotedString(text, pos);
    if (!value || pos != text.size()) return std::nullopt;
    parsed.type = REG_SZ;
    parsed.data = StringBytes(*value);
    return parsed;
  }
  if (text.substr(0, 6) == u"dword:") {
    const auto number = HexNumber(text.substr(6), 8);
    if (!number) return std::nullopt;
    parsed.type = REG_DWORD;
    // Little-endian: dword:00000102 gives 02 01 00 00.
    for (int i = 0; i < 4; ++i) parsed.data.push_back(static_cast<BYTE>(*number >> (8 * i)));
    return parsed;
  }
  if (text.substr(0, 4) == u"hex:") {
    const auto bytes = HexBytes(text.substr(4));
    if (!bytes) return std::nullopt;
    parsed.type = REG_BINARY;
    parsed.data = *bytes;
    return parsed;
  }
  if (text.substr(0, 4) == u"hex(") {
    // Example: hex(7):00 gives type 7 and one zero byte.
    const std::size_t close = text.find(u"):");
    if (close == std::u16string_view::npos) return std::nullopt;
    const auto type = HexNumber(text.substr(4, close - 4), 8);
    const auto bytes = HexBytes(text.substr(close + 2));
    if (!type || !bytes) return std::nullopt;
    parsed.type = static_cast<DWORD>(*type);
    parsed.data = *bytes;
    return parsed;
  }
  return std::nullopt;
}

// The names of a key path. A name never holds a backslash, so a doubled one starts the
// escape of a unit the file cannot hold as it stands: "\\\\uXXXX".
std::vector<std::u16string> SplitPath(std::u16string_view path) {
  std::vector<std::u16string> names;
  std::u16string name;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] != u'\\') {
      name += path[i];
      continue;
    }
    const bool escape = i + 2 < path.size() && path[i + 1] == u'\\' && path[i + 2] == u'u';
    if (const auto unit = escape ? HexUnit(path, i + 3) : std::nullopt) {
      name += *unit;
      i += 6;
    } else if (!name.empty()) {
      names.push_back(std::move(name));
      name.clear();
    }
  }
  if (!name.empty()) names.push_back(std::move(name));
  return names;
}

// The path's first name must be the hive's own name, or HKLM or HKCU for the matching hive, in any
// case.
bool IsRootName(std::u16string_view name, std::u16string_view rootName) {
  if (EqualsNoCase(name, rootName)) return true;
  return (EqualsNoCase(rootName, u"HKEY_LOCAL_MACHINE") && EqualsNoCase(name, u"HKLM")) ||
         (EqualsNoCase(rootName, u"HKEY_CURRENT_USER") && EqualsNoCase(name, u"HKCU"));
}

std::string Problem(int line, const std::string& what) {
  return "line " + std::to_string(line) + ": " + what;
}

// Applies lines in file order to out_.root. current_ is cleared by every key line before it is
// set, and stays null after a failed key line, a removal or a cut-short line. Values that follow
// then report "outside any key" until a good key line comes.
class HiveParser {
 public:
  HiveParser(std::u16string_view rootName, ParsedHive& out) : rootName_(rootName), out_(out) {}

  void Line(const Line& line) {
    const std::u16string_view text = line.text;
    // Blank lines and comments return before the completeness check, so the empty final line of a
    // whole file is not reported.
    if (text.empty() || text[0] == u';') return;
    if (!line.complete) {
      current_ = nullptr;
      return Fail(line, "the file ends within this line: it was cut short");
    }
    if (text[0] == u'[') return KeyLine(line);
    ValueLine(line);
  }

 private:
  void KeyLine(const kernel::Line& line) {
    std::u16string_view text = line.text;
    current_ = nullptr;
    if (text.back() != u']') return Fail(line, "a key line without its closing bracket");
    // Drops both brackets; a '-' right after '[' asks for the key's removal.
    text = text.substr(1, text.size() - 2);
    const bool remove = !text.empty() && text[0] == u'-';
    if (remove) text.remove_prefix(1);
    const auto names = SplitPath(text);
    if (names.empty() || !IsRootName(names[0], rootName_))
      return Fail(line, "a key outside this hive");
    RegistryKey* key = &out_.root;
    for (std::size_t i = 1; i < names.size(); ++i) {
      // A removal walks only existing keys and removes the last name from its parent; a missing
      // key on the way ends it without a problem. A bare root name removes nothing. Without '-',
      // Subkey creates every missing key on the path.
      if (remove && i + 1 == names.size()) {
        key->RemoveSubkey(names[i]);
        return;
      }
      key = remove ? key->FindSubkey(names[i]) : &key->Subkey(names[i]);
      if (key == nullptr) return;
    }
    if (!remove) current_ = key;
  }

  void ValueLine(const kernel::Line& line) {
    const std::u16string_view text = line.text;
    std::u16string name;
    std::size_t pos = 0;
    // '@' names the default value, held under an empty name.
    if (text[0] == u'@') {
      pos = 1;
    } else if (auto quoted = QuotedString(text, pos)) {
      name = *quoted;
    } else {
      return Fail(line, "a value without a quoted name");
    }
    while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t')) ++pos;
    // Spaces or tabs may come between the name and '='.
    if (pos >= text.size() || text[pos] != u'=') return Fail(line, "a value without '='");
    const auto data = ParseData(Trim(text.substr(pos + 1)));
    if (!data) return Fail(line, "value data that cannot be read");
    // The data is checked before the key, so a line with both faults reports the data.
    if (current_ == nullptr) return Fail(line, "a value outside any key");
    if (data->remove) {
      current_->RemoveValue(name);
    } else {
      current_->SetValue(name, data->type, data->data);
    }
  }

  void Fail(const kernel::Line& line, const std::string& what) {
    out_.problems.push_back(Problem(line.number, what));
  }

  std::u16string_view rootName_;
  ParsedHive& out_;
  RegistryKey* current_ = nullptr;
};

// ---- writing ----

bool IsSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDFFF;
}

// Whether text[i] cannot stand in the file as it is: a line break, or half of a surrogate
// pair without its other half (UTF-8 has no form for it).
bool NeedsEscape(std::u16string_view text, std::size_t i) {
  const char16_t c = text[i];
  if (c == u'\n' || c == u'\r') return true;
  if (!IsSurrogate(c)) return false;
  // A high half is whole only with a low half right after it, and a low half only with a high half
  // right before it.
  if (c <= 0xDBFF) return !(i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF);
  return !(i > 0 && text[i - 1] >= 0xD800 && text[i - 1] <= 0xDBFF);
}

// Example: 0x000A gives "u000a", lowercase digits with the high nibble first.
std::u16string HexEscape(char16_t c) {
  static constexpr char16_t kDigits[] = u"0123456789abcdef";
  return {u'u', kDigits[c >> 12], kDigits[(c >> 8) & 15], kDigits[(c >> 4) & 15], kDigits[c & 15]};
}

bool AnyNeedsEscape(std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (NeedsEscape(text, i)) return true;
  }
  return false;
}

// The inside of a quoted string.
std::u16string Escaped(std::u16string_view text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (NeedsEscape(text, i)) {
      out += u'\\' + HexEscape(text[i]);
      continue;
    }
    if (text[i] == u'\\' || text[i] == u'"') out += u'\\';
    out += text[i];
  }
  return out;
}

// One name of a key path.
std::u16string EscapedKeyName(std::u16string_view name) {
  std::u16string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (NeedsEscape(name, i)) {
      out += u"\\\\" + HexEscape(name[i]);
    } else {
      out += name[i];
    }
  }
  return out;
}

// A REG_SZ that reads back the same as a quoted string: whole UTF-16 units, one final
// zero, and nothing that would need an escape.
std::optional<std::u16string> PlainString(const RegistryValue& value) {
  if (value.type != REG_SZ || value.data.size() < 2 || value.data.size() % 2 != 0)
    return std::nullopt;
  std::u16string text;
  for (std::size_t i = 0; i + 1 < value.data.size(); i += 2)
    text += static_cast<char16_t>(value.data[i] | (value.data[i + 1] << 8));
  // The last unit must be the zero. An embedded zero, or a unit needing an escape, sends the value
  // to the hex(1) form instead.
  if (text.back() != 0) return std::nullopt;
  text.pop_back();
  if (text.find(u'\0') != std::u16string::npos || AnyNeedsEscape(text)) return std::nullopt;
  return text;
}

// Lowercase two-digit bytes, comma-separated and without spaces: 01 AB gives "01,ab". The
// four-byte buffer holds a comma, two digits and the terminator.
std::string HexList(const std::vector<BYTE>& data) {
  std::string out;
  char byte[4];
  for (std::size_t i = 0; i < data.size(); ++i) {
    std::snprintf(byte, sizeof byte, i == 0 ? "%02x" : ",%02x", data[i]);
    out += byte;
  }
  return out;
}

std::string ValueLineText(const RegistryValue& value) {
  std::string line = value.name.empty() ? "@" : "\"" + Utf8FromUtf16(Escaped(value.name)) + "\"";
  line += "=";
  char buffer[32];
  // Quoted only for PlainString and dword only for exactly four REG_DWORD bytes; every other value
  // uses a hex form, so reading it back gives the same type and bytes.
  if (const auto text = PlainString(value)) {
    line += "\"" + Utf8FromUtf16(Escaped(*text)) + "\"";
  } else if (value.type == REG_DWORD && value.data.size() == 4) {
    const DWORD number = value.data[0] | (value.data[1] << 8) | (value.data[2] << 16) |
                         (static_cast<DWORD>(value.data[3]) << 24);
    std::snprintf(buffer, sizeof buffer, "dword:%08x", number);
    line += buffer;
  } else if (value.type == REG_BINARY) {
    line += "hex:" + HexList(value.data);
  } else {
    // The type prints as at most eight hex digits, which HexNumber reads back.
    std::snprintf(buffer, sizeof buffer, "hex(%x):", value.type);
    line += buffer + HexList(value.data);
  }
  return line;
}

// path is already escaped. Each key, empty ones included, is written before its subkeys, so
// reading recreates the parent first and keeps the order of subkeys and values.
void WriteKey(const RegistryKey& key, const std::u16string& path, std::string& out) {
  out += "\r\n[" + Utf8FromUtf16(path) + "]\r\n";
  for (const auto& value : key.Values()) out += ValueLineText(value) + "\r\n";
  for (const auto& subkey : key.Subkeys())
    WriteKey(*subkey, path + u"\\" + EscapedKeyName(subkey->Name()), out);
}

}  // namespace

// An empty or blank file gives an empty root and no problems. A missing header is reported, but
// the rest of the file is still read.
ParsedHive ParseRegistryText(std::string_view bytes, std::u16string_view rootName) {
  ParsedHive parsed{RegistryKey(std::u16string(rootName)), {}};
  const auto lines = LogicalLines(DecodeFile(bytes));
  std::size_t first = 0;
  while (first < lines.size() && lines[first].text.empty()) ++first;
  if (first == lines.size()) return parsed;
  if (lines[first].text == kHeader) {
    ++first;
  } else {
    parsed.problems.push_back(
        Problem(lines[first].number,
                "the file does not start with \"Windows Registry Editor Version 5.00\""));
  }
  HiveParser parser(rootName, parsed);
  for (std::size_t i = first; i < lines.size(); ++i) parser.Line(lines[i]);
  return parsed;
}

std::string WriteRegistryText(const RegistryKey& root, std::u16string_view rootName) {
  std::string out = Utf8FromUtf16(kHeader) + "\r\n";
  // The root gets a key line only when it has values; a subkey's line creates every key on its
  // path anyway.
  if (!root.Values().empty()) {
    out += "\r\n[" + Utf8FromUtf16(rootName) + "]\r\n";
    for (const auto& value : root.Values()) out += ValueLineText(value) + "\r\n";
  }
  for (const auto& subkey : root.Subkeys())
    WriteKey(*subkey, std::u16string(rootName) + u"\\" + EscapedKeyName(subkey->Name()), out);
  return out;
}

}  // namespace kernel
