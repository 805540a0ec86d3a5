// The setup program's search for installed host versions, on a machine whose registry the
// input fills: the version keys it looks for and keys near them, in both registry views, with
// "ConfigDir" values of any type and length. Whatever the registry holds, the table has its
// ten entries, an entry is found exactly when its key opens, and a root is the start of the
// value's text.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host_detection.h"
#include "machine/scoped_prefix.h"
#include "machine/settings.h"

namespace {

const std::u16string kVersionsKey = u"SOFTWARE\\Corel\\CorelDRAW\\";
constexpr const char16_t* kVersions[] = {u"13.0", u"14.0", u"15.0", u"16.0", u"17.0",
                                         u"18.0", u"19.0", u"20.0", u"17",   u"18.00"};
constexpr REGSAM kViews[] = {KEY_WOW64_32KEY, KEY_WOW64_64KEY};
constexpr DWORD kTypes[] = {REG_SZ, REG_EXPAND_SZ, REG_MULTI_SZ, REG_BINARY, REG_DWORD, REG_NONE};

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

void FillRegistry(FuzzedDataProvider& in) {
  for (int step = 0; step < 24 && in.remaining_bytes() > 0; ++step) {
    const std::u16string key =
        kVersionsKey + kVersions[in.ConsumeIntegralInRange<size_t>(0, std::size(kVersions) - 1)];
    const REGSAM view = kViews[in.ConsumeBool() ? 1 : 0];
    HKEY handle = nullptr;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | view,
                        nullptr, &handle, nullptr) != ERROR_SUCCESS)
      continue;
    if (in.ConsumeBool()) {
      const char16_t* name = in.ConsumeBool() ? u"ConfigDir" : u"configdir";
      const DWORD type = kTypes[in.ConsumeIntegralInRange<size_t>(0, std::size(kTypes) - 1)];
      // Up to more than the program's buffer of 260 units holds.
      const std::vector<BYTE> data = in.ConsumeBytes<BYTE>(in.ConsumeIntegralInRange(0, 700));
      RegSetValueExW(handle, name, 0, type, data.data(), static_cast<DWORD>(data.size()));
    }
    RegCloseKey(handle);
  }
}

// The "ConfigDir" text of a key as far as its first zero unit; empty when the key does not open
// or the value is not text.
std::u16string ConfigText(const std::u16string& key, REGSAM view) {
  HKEY handle = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ | view, &handle) != ERROR_SUCCESS)
    return {};
  std::vector<char16_t> text(1024, u'\0');
  DWORD type = 0;
  DWORD size = static_cast<DWORD>((text.size() - 1) * sizeof(char16_t));
  const LSTATUS status = RegQueryValueExW(handle, u"ConfigDir", nullptr, &type,
                                          reinterpret_cast<BYTE*>(text.data()), &size);
  RegCloseKey(handle);
  if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return {};
  return std::u16string(text.data());
}

bool Opens(const std::u16string& key, REGSAM view) {
  HKEY handle = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ | view, &handle) != ERROR_SUCCESS)
    return false;
  RegCloseKey(handle);
  return true;
}

void CheckTable(int osCode) {
  std::vector<HostEntry> table;
  DetectHostVersions(table, osCode);
  Require(table.size() == static_cast<size_t>(kHostEntries), "a table without its ten entries");
  for (size_t i = 0; i < table.size(); ++i) {
    const bool wide = i >= 6;
    const HostEntry& entry = table[i];
    if (wide && osCode < 4) {
      Require(entry.found == 0 && entry.root.empty(), "a 64-bit entry on a 32-bit system");
      continue;
    }
    const std::u16string key = kVersionsKey + kVersions[wide ? i - 6 + 3 : i + 1];
    const REGSAM view = wide ? KEY_WOW64_64KEY : KEY_WOW64_32KEY;
    Require(entry.found == (Opens(key, view) ? 1 : 0), "an entry found otherwise than its key");
    Require(entry.root.size() < 260, "a root longer than the program's buffer");
    Require(ConfigText(key, view).starts_with(entry.root), "a root not from the value's text");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  machine::SetAdministrator(true);  // the setup program runs elevated, as its manifest asks
  const machine::ScopedPrefix machine;
  FuzzedDataProvider in(data, size);
  FillRegistry(in);
  for (int osCode : {0, 3, 4, 6}) CheckTable(osCode);
  return 0;
}
