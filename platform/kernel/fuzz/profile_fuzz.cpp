// Private-profile files of any content, changed through the calls with names and values of
// any kind. A plain change (no line breaks, nothing the file's syntax gives a meaning to)
// reads back as written and leaves every other key as it read before.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "machine/scoped_prefix.h"
#include "winbase.h"

namespace {

// The same file the input's opening bytes are written to through machine.DriveC() / "p.ini", so
// every profile call below reads and changes what the fuzzer wrote.
constexpr const char16_t* kFile = u"c:\\p.ini";

// plain starts true and is cleared by Words as soon as one unit comes from outside its plain set.
struct Text {
  std::u16string text;
  bool plain = true;
};

// Plain units are printable ASCII and two Chinese characters (which every code page of the
// files can hold); any other unit makes the text not plain.
Text Words(FuzzedDataProvider& in, size_t longest) {
  // std::size counts the closing zero too, so drawing indexes up to size - 2 never picks it.
  static constexpr char16_t kPlain[] = u"abcXYZ019 _.-,:;!'\"中文";
  Text out;
  const size_t length = in.ConsumeIntegralInRange<size_t>(0, longest);
  for (size_t i = 0; i < length; ++i) {
    // Seven draws in eight (1 to 7 out of 0 to 7) take a plain unit; a 0 takes any 16-bit unit.
    if (in.ConsumeIntegralInRange(0, 7) > 0) {
      out.text += kPlain[in.ConsumeIntegralInRange<size_t>(0, std::size(kPlain) - 2)];
    } else {
      const char16_t unit = in.ConsumeIntegral<char16_t>();
      // A zero unit would end the C string handed to the calls early, so it becomes '?', and the
      // text still counts as not plain.
      out.text += unit == 0 ? u'?' : unit;
      out.plain = false;
    }
  }
  return out;
}

bool Blank(char16_t c) {
  return c == u' ' || c == u'\t';
}

// Whether the file would read `text` back as it is, in the place it is written.
bool Plain(const Text& text, std::u16string_view special) {
  const auto& t = text.text;
  // Empty text, or text that starts or ends with a space or tab, is never counted as plain.
  if (!text.plain || t.empty() || Blank(t.front()) || Blank(t.back())) return false;
  // `special` holds what has a meaning at that place: callers pass "[]\r\n" for sections, add '='
  // for keys, and only line breaks for values.
  if (t.find_first_of(special) != std::u16string::npos) return false;
  // Text wrapped in a matching pair of quotes, such as 'ab', is not plain; a lone quote of one
  // unit stays plain because of the size check.
  const bool quoted =
      t.size() >= 2 && (t.front() == u'"' || t.front() == u'\'') && t.back() == t.front();
  return !quoted;
}

// With a null key the call fills the buffer with zero-ended names, and n counts the units before
// the final zero; "a\0bc\0\0" gives n = 5 and the names "a" and "bc".
std::vector<std::u16string> List(const char16_t* section) {
  std::vector<char16_t> buffer(1 << 16);
  const DWORD n = GetPrivateProfileStringW(section, nullptr, u"", buffer.data(),
                                           static_cast<DWORD>(buffer.size()), kFile);
  std::vector<std::u16string> names;
  for (size_t at = 0; at < n;) {
    const std::u16string name(buffer.data() + at);
    names.push_back(name);
    at += name.size() + 1;
  }
  return names;
}

std::u16string Get(const std::u16string& section, const std::u16string& key) {
  std::vector<char16_t> buffer(1 << 16);
  const DWORD n = GetPrivateProfileStringW(section.c_str(), key.c_str(), u"<none>", buffer.data(),
                                           static_cast<DWORD>(buffer.size()), kFile);
  return std::u16string(buffer.data(), n);
}

using Keys = std::map<std::pair<std::u16string, std::u16string>, std::u16string>;

// A snapshot of every section and key, keyed by the exact names the listing gives.
Keys Everything() {
  Keys keys;
  for (const auto& section : List(nullptr)) {
    for (const auto& key : List(section.c_str())) keys[{section, key}] = Get(section, key);
  }
  return keys;
}

// Decides which snapshot entries a step may change: spaces and tabs at either end are ignored, and
// case is folded.
bool SameName(std::u16string_view a, std::u16string_view b) {
  while (!a.empty() && Blank(a.front())) a.remove_prefix(1);
  while (!a.empty() && Blank(a.back())) a.remove_suffix(1);
  while (!b.empty() && Blank(b.front())) b.remove_prefix(1);
  while (!b.empty() && Blank(b.back())) b.remove_suffix(1);
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Only a-z fold, e.g. 'a' (97) to 'A' (65); any other unit, non-ASCII included, must match
    // exactly.
    const auto up = [](char16_t c) { return c >= u'a' && c <= u'z' ? c - 32 : c; };
    if (up(a[i]) != up(b[i])) return false;
  }
  return true;
}

[[noreturn]] void Fault(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  machine::ScopedPrefix machine;
  // The temporary stream is flushed and closed at the end of this statement, before any profile
  // call reads the file.
  std::ofstream(machine.DriveC() / "p.ini", std::ios::binary) << in.ConsumeRandomLengthString(4096);
  for (int step = 0; step < 4 && in.remaining_bytes() > 0; ++step) {
    const Keys before = Everything();
    const Text section = Words(in, 8), key = Words(in, 8), value = Words(in, 16);
    const int what = in.ConsumeIntegralInRange(0, 2);
    // The value only matters for a write; deleting a key or section passes no value.
    const bool plain =
        Plain(section, u"[]\r\n") && Plain(key, u"=[]\r\n") && (what != 0 || Plain(value, u"\r\n"));
    BOOL written = FALSE;
    if (what == 0) {
      written = WritePrivateProfileStringW(section.text.c_str(), key.text.c_str(),
                                           value.text.c_str(), kFile);
    } else if (what == 1) {
      written = WritePrivateProfileStringW(section.text.c_str(), key.text.c_str(), nullptr, kFile);
    } else {
      written = WritePrivateProfileStringW(section.text.c_str(), nullptr, nullptr, kFile);
    }
    if (!written) Fault("a write on the machine's drive failed");
    // A change that is not plain must only succeed; what it does to the file is not checked.
    if (!plain) continue;
    if (what == 0 && Get(section.text, key.text) != value.text) Fault("a value reads otherwise");
    if (what == 1 && Get(section.text, key.text) != u"<none>") Fault("a deleted key is still read");
    const Keys after = Everything();
    for (const auto& [name, text] : before) {
      // A deleted section touches all of its keys; otherwise only the one key, matched the way
      // SameName matches names.
      const bool touched =
          SameName(name.first, section.text) && (what == 2 || SameName(name.second, key.text));
      if (touched) continue;
      const auto found = after.find(name);
      // Keys that appear only after the change are not looked at; every untouched key must still
      // exist with its old text.
      if (found == after.end() || found->second != text) Fault("another key changed");
    }
  }
  return 0;
}
