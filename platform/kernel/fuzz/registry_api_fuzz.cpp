// Drives the registry calls with names and data of every kind, then reads the hive file as the
// next process would (a fresh machine holding a copy of it): every key and value the calls
// show must read back the same, and the file must read without a problem.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "machine/diagnostics.h"
#include "machine/scoped_prefix.h"
#include "winreg.h"

namespace {

using Path = std::u16string;  // names joined by backslashes

// Units that matter to the hive's text, and any other.
char16_t Unit(FuzzedDataProvider& in) {
  static constexpr char16_t kTelling[] = {u'a',   u'Z',   u']',   u'[',   u'"',  u'=',  u'@', u';',
                                          u' ',   u'\t',  u'\n',  u'\r',  u'-',  u'%',  u'u', u'0',
                                          0xD800, 0xDC00, 0xDBFF, 0xFEFF, u'中', 0xFFFF};
  const char16_t unit =
      in.ConsumeBool() ? kTelling[in.ConsumeIntegralInRange<size_t>(0, std::size(kTelling) - 1)]
                       : in.ConsumeIntegral<char16_t>();
  // A backslash would split the name inside a key path, and a zero would end the C string.
  return unit == u'\\' || unit == 0 ? u'x' : unit;  // a name holds neither
}

std::u16string Name(FuzzedDataProvider& in, size_t longest) {
  // The 'x' units only set the length; each one is then replaced by a drawn unit.
  std::u16string name(in.ConsumeIntegralInRange<size_t>(0, longest), u'x');
  for (auto& unit : name) unit = Unit(in);
  return name;
}

Path KeyPath(FuzzedDataProvider& in) {
  Path path;
  const int names = in.ConsumeIntegralInRange(1, 3);
  for (int i = 0; i < names; ++i) {
    if (i > 0) path += u'\\';
    std::u16string name = Name(in, 8);
    // An empty name would leave an empty part between backslashes, so it becomes "k".
    if (name.empty()) name = u"k";
    path += name;
  }
  return path;
}

// What one process sees of a value.
struct Seen {
  // The failing status is kept as well, and the defaulted == compares status, type and bytes, so a
  // missing key or value must be missing in both readings.
  LSTATUS status = 0;
  DWORD type = 0;
  std::vector<BYTE> data;
  bool operator==(const Seen&) const = default;
};

struct Written {
  std::set<Path> keys;
  // Each (key path, value name) pair that a set succeeded on; Read queries exactly these.
  std::set<std::pair<Path, std::u16string>> values;
};

// Walks depth first, adding each key's path before its subkeys', in enumeration order, and stops
// at the first index that does not return success.
void Keys(HKEY key, const Path& path, std::vector<Path>& out) {
  WCHAR name[256];
  for (DWORD i = 0;; ++i) {
    // Reset on every round, because the call writes the name's length back into it.
    DWORD length = 256;
    if (RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
      return;
    const Path child = (path.empty() ? Path() : path + u'\\') + std::u16string(name, length);
    out.push_back(child);
    HKEY sub = nullptr;
    // A subkey that fails to open is still listed, but its children are not.
    if (RegOpenKeyExW(key, std::u16string(name, length).c_str(), 0, KEY_READ, &sub) ==
        ERROR_SUCCESS) {
      Keys(sub, child, out);
      RegCloseKey(sub);
    }
  }
}

// Every key, and every value the calls wrote or deleted, as this process reads them.
std::pair<std::vector<Path>, std::map<std::pair<Path, std::u16string>, Seen>> Read(
    const Written& written) {
  std::vector<Path> keys;
  Keys(HKEY_CURRENT_USER, Path(), keys);
  std::map<std::pair<Path, std::u16string>, Seen> values;
  for (const auto& [path, name] : written.values) {
    Seen seen;
    HKEY key = nullptr;
    seen.status = RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key);
    if (seen.status == ERROR_SUCCESS) {
      DWORD size = 0;
      // The first query passes no buffer and only learns the size; the second reads that many
      // bytes.
      seen.status = RegQueryValueExW(key, name.c_str(), nullptr, &seen.type, nullptr, &size);
      if (seen.status == ERROR_SUCCESS) {
        seen.data.resize(size);
        seen.status =
            RegQueryValueExW(key, name.c_str(), nullptr, &seen.type, seen.data.data(), &size);
      }
      RegCloseKey(key);
    }
    values[{path, name}] = seen;
  }
  return {keys, values};
}

// Draws 0 and 1 (half the range) create a key and set a value, 2 deletes a value, and 3 deletes a
// key.
void Act(FuzzedDataProvider& in, Written& written) {
  static constexpr DWORD kTypes[] = {REG_SZ,       REG_EXPAND_SZ, REG_BINARY, REG_DWORD,
                                     REG_MULTI_SZ, REG_NONE,      REG_QWORD};
  const Path path = KeyPath(in);
  HKEY key = nullptr;
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
    case 1: {
      if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                          &key, nullptr) != ERROR_SUCCESS)
        return;
      written.keys.insert(path);
      const std::u16string name = Name(in, 10);
      // Either one of the known types or any 32-bit number.
      const DWORD type = in.ConsumeBool() ? kTypes[in.ConsumeIntegralInRange<size_t>(0, 6)]
                                          : in.ConsumeIntegral<DWORD>();
      std::vector<BYTE> data;
      if (in.ConsumeBool()) {
        std::u16string text = Name(in, 12);
        // With or without a closing zero unit; the bytes are the UTF-16 units in memory order, two
        // per unit.
        text += in.ConsumeBool() ? u"" : std::u16string(1, u'\0');
        const auto* bytes = reinterpret_cast<const BYTE*>(text.data());
        data.assign(bytes, bytes + text.size() * 2);
      } else {
        data = in.ConsumeBytes<BYTE>(in.ConsumeIntegralInRange(0, 40));
      }
      // An empty name goes in as null or as "", and both are recorded as the pair (path, "").
      const bool defaultValue = name.empty() && in.ConsumeBool();
      // Every type and data this test builds must be accepted; a refusal ends the run.
      if (RegSetValueExW(key, defaultValue ? nullptr : name.c_str(), 0, type, data.data(),
                         static_cast<DWORD>(data.size())) != ERROR_SUCCESS) {
        std::fprintf(stderr, "RegSetValueExW failed\n");
        std::abort();
      }
      written.values.insert({path, name});
      RegCloseKey(key);
      return;
    }
    case 2:
      if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
        return;
      // The name may not exist; the result is not checked.
      RegDeleteValueW(key, Name(in, 10).c_str());
      RegCloseKey(key);
      return;
    default:
      // The result is not checked.
      RegDeleteKeyW(HKEY_CURRENT_USER, path.c_str());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  machine::ScopedPrefix machine;
  Written written;
  for (int step = 0; step < 32 && in.remaining_bytes() > 0; ++step) Act(in, written);
  const auto here = Read(written);
  // Without a hive file there is nothing for the next process to read, so the input ends here.
  if (!std::filesystem::exists(machine.Root() / "user.reg")) return 0;
  // Clears what the first machine reported, so that only problems met while reading the copy
  // count.
  machine::TakeProblems();

  // While it lives, MACHINE_PREFIX names this fresh prefix, so the second Read goes through it;
  // machine.Root() keeps its own folder.
  machine::ScopedPrefix next;
  std::filesystem::copy_file(machine.Root() / "user.reg", next.Root() / "user.reg");
  const auto there = Read(written);
  const auto problems = machine::TakeProblems();
  if (!problems.empty()) {
    std::fprintf(stderr, "the next process finds damage: %s\n", problems.front().c_str());
    std::abort();
  }
  // Keys are compared in enumeration order, so their order must match as well.
  if (there.first != here.first) {
    std::fprintf(stderr, "the next process sees other keys (%zu, not %zu)\n", there.first.size(),
                 here.first.size());
    std::abort();
  }
  if (there.second != here.second) {
    std::fprintf(stderr, "the next process reads a value otherwise\n");
    std::abort();
  }
  return 0;
}
