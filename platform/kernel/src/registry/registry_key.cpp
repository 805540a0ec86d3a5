/*
 * Represents a registry key as a tree node that owns its subkeys through unique_ptr in a vector
 * and holds its values in a vector. Every lookup is a case-insensitive linear scan in insertion
 * order. Subkey and SetValue reuse a match before adding anything, so the stored spelling of a
 * name is the first one used.
 */
#include "registry_key.h"

#include <algorithm>

#include "text.h"

namespace kernel {

RegistryKey* RegistryKey::FindSubkey(std::u16string_view name) const {
  for (const auto& key : subkeys_) {
    if (EqualsNoCase(key->Name(), name)) return key.get();
  }
  return nullptr;
}

RegistryKey& RegistryKey::Subkey(std::u16string_view name) {
  if (RegistryKey* existing = FindSubkey(name)) return *existing;
  // Subkeys are held by pointer, so a RegistryKey* returned by FindSubkey stays valid when later
  // subkeys are added.
  subkeys_.push_back(std::make_unique<RegistryKey>(std::u16string(name)));
  return *subkeys_.back();
}

bool RegistryKey::RemoveSubkey(std::u16string_view name) {
  return std::erase_if(subkeys_, [&](const auto& key) { return EqualsNoCase(key->Name(), name); }) >
         0;
}

const RegistryValue* RegistryKey::FindValue(std::u16string_view name) const {
  for (const auto& value : values_) {
    if (EqualsNoCase(value.name, name)) return &value;
  }
  return nullptr;
}

void RegistryKey::SetValue(std::u16string_view name, DWORD type, std::vector<BYTE> data) {
  for (auto& value : values_) {
    if (EqualsNoCase(value.name, name)) {
      value.type = type;
      value.data = std::move(data);
      return;
    }
  }
  values_.push_back(RegistryValue{std::u16string(name), type, std::move(data)});
}

bool RegistryKey::RemoveValue(std::u16string_view name) {
  return std::erase_if(values_, [&](const RegistryValue& value) {
           return EqualsNoCase(value.name, name);
         }) > 0;
}

}  // namespace kernel
