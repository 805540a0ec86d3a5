// One key of a registry hive: its subkeys and values. Names are found without regard to
// case and keep the case they were created with.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "windef.h"

namespace kernel {

struct RegistryValue {
  std::u16string name;  // empty: the key's default value
  DWORD type = 0;
  std::vector<BYTE> data;
};

class RegistryKey {
 public:
  explicit RegistryKey(std::u16string name) : name_(std::move(name)) {}

  const std::u16string& Name() const { return name_; }
  const std::vector<std::unique_ptr<RegistryKey>>& Subkeys() const { return subkeys_; }
  const std::vector<RegistryValue>& Values() const { return values_; }

  RegistryKey* FindSubkey(std::u16string_view name) const;
  // The subkey of that name, created when missing.
  RegistryKey& Subkey(std::u16string_view name);
  bool RemoveSubkey(std::u16string_view name);

  const RegistryValue* FindValue(std::u16string_view name) const;
  void SetValue(std::u16string_view name, DWORD type, std::vector<BYTE> data);
  bool RemoveValue(std::u16string_view name);

 private:
  std::u16string name_;
  std::vector<std::unique_ptr<RegistryKey>> subkeys_;
  std::vector<RegistryValue> values_;
};

}  // namespace kernel
