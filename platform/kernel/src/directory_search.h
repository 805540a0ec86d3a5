// File searches with a pattern ("c:\dir\*.txt"), shared by FindFirstFileW and the C
// run-time's _findfirst.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "handle_table.h"
#include "winbase.h"

namespace kernel {

struct FoundEntry {
  std::u16string name;
  DWORD attributes = 0;
  FILETIME creation{};
  FILETIME access{};
  FILETIME write{};
  uint64_t size = 0;
};

// Windows' matching of a name against * and ?, without regard to case; "*.*" matches
// every name.
bool MatchesWildcard(std::u16string_view pattern, std::u16string_view name);

// A search in progress: the matching entries, in the order a Windows file system lists
// them ("." and ".." first, then by name).
class DirectorySearch : public KernelObject {
 public:
  // Nothing, with ERROR_FILE_NOT_FOUND or ERROR_PATH_NOT_FOUND set, when no entry matches.
  static std::shared_ptr<DirectorySearch> Start(LPCWSTR pattern);
  // The next entry, or null when the search is done.
  const FoundEntry* Next();

 private:
  std::vector<FoundEntry> entries_;
  std::size_t next_ = 0;
};

}  // namespace kernel
