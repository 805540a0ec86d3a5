/*
 * Keeps, for each module, the resource tables that ResourceTableRegistration objects register, and
 * looks resources up in them. A registration files its table under the module containing the
 * table's address; destroying it removes the table and drops the module's entry once it is empty.
 * FindModuleResource matches type and name as numbers or as case-insensitive names, all under one
 * mutex. It picks the best language among the matching entries of every table of the module.
 */
#include "resource_tables.h"

#include <map>
#include <mutex>
#include <vector>

#include "errors.h"
#include "module_map.h"
#include "text.h"

namespace kernel {
namespace {

struct Table {
  const machine::Resource* entries;
  std::size_t count;
};

struct Tables {
  std::mutex lock;
  std::map<HMODULE, std::vector<Table>> byModule;
};

Tables& TheTables() {
  static auto* tables = new Tables;
  return *tables;
}

// A type or name argument: a number (MAKEINTRESOURCE or "#123") or a name.
struct Wanted {
  bool isNumber;
  WORD number;
  std::u16string text;
};

// "#" followed only by decimal digits that fit in a WORD is that number. A non-digit sets the
// number to 0x10000, past a WORD. Example: "#12" gives 12, while "#1a", "#70000" and a lone "#"
// stay names.
Wanted WantedOf(LPCWSTR key) {
  if (IS_INTRESOURCE(key))
    return Wanted{true, static_cast<WORD>(reinterpret_cast<uintptr_t>(key)), {}};
  const std::u16string_view text(key, WideLength(key));
  if (text.size() > 1 && text[0] == u'#') {
    unsigned number = 0;
    for (char16_t c : text.substr(1))
      number = (c >= u'0' && c <= u'9') ? number * 10 + (c - u'0') : 0x10000;
    if (number <= 0xFFFF) return Wanted{true, static_cast<WORD>(number), {}};
  }
  return Wanted{false, 0, std::u16string(text)};
}

bool Matches(const machine::ResourceKey& key, const Wanted& wanted) {
  // A numeric key has no text, so numbers match only numeric keys and names only named ones.
  if (wanted.isNumber) return key.text == nullptr && key.number == wanted.number;
  return key.text != nullptr && EqualsNoCase(key.text, wanted.text);
}

}  // namespace

const machine::Resource* FindModuleResource(HMODULE module, LPCWSTR type, LPCWSTR name,
                                            WORD language) {
  if (type == nullptr || name == nullptr) return Fail(ERROR_INVALID_PARAMETER, nullptr);
  const Wanted wantedType = WantedOf(type);
  const Wanted wantedName = WantedOf(name);
  auto& tables = TheTables();
  std::lock_guard guard(tables.lock);
  // A null module means the main module.
  const auto found = tables.byModule.find(module ? module : MainModule());
  if (found == tables.byModule.end()) return Fail(ERROR_RESOURCE_DATA_NOT_FOUND, nullptr);
  bool typeSeen = false;
  const machine::Resource* best = nullptr;
  int bestRank = 3;
  for (const Table& table : found->second) {
    for (std::size_t i = 0; i < table.count; ++i) {
      const machine::Resource& resource = table.entries[i];
      if (!Matches(resource.type, wantedType)) continue;
      typeSeen = true;
      if (!Matches(resource.name, wantedName)) continue;
      // Rank 0 is the asked language, or any language when 0xFFFF is asked; rank 1 is a neutral
      // (0) entry; rank 2 is any other. The strict < keeps the first entry of the best rank in
      // registration order.
      const int rank = (language == 0xFFFF || resource.language == language)
                           ? 0
                           : (resource.language == 0 ? 1 : 2);
      if (rank < bestRank) best = &resource, bestRank = rank;
    }
  }
  // typeSeen picks the error: the type exists but not the name, or the type is absent.
  if (best == nullptr)
    return Fail(typeSeen ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND, nullptr);
  return best;
}

}  // namespace kernel

namespace machine {

ResourceTableRegistration::ResourceTableRegistration(const Resource* table, std::size_t count)
    : table_(table) {
  auto& tables = kernel::TheTables();
  std::lock_guard guard(tables.lock);
  tables.byModule[kernel::ModuleContaining(table)].push_back(kernel::Table{table, count});
}

ResourceTableRegistration::~ResourceTableRegistration() {
  auto& tables = kernel::TheTables();
  std::lock_guard guard(tables.lock);
  for (auto it = tables.byModule.begin(); it != tables.byModule.end(); ++it) {
    // Removes every table with this address from the first module holding any, then stops; the
    // return comes before the erased iterator could be used again.
    if (std::erase_if(it->second, [this](const kernel::Table& t) { return t.entries == table_; }) >
        0) {
      if (it->second.empty()) tables.byModule.erase(it);
      return;
    }
  }
}

}  // namespace machine
