/*
 * Runs a whole file search when it starts: the pattern is split into a host folder and a last
 * name, then either that one name is described or the folder is listed, kept to names matching the
 * wildcard without regard to case, and sorted. Next hands the stored entries out in order.
 */
#include "directory_search.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "errors.h"
#include "file_info.h"
#include "path_argument.h"
#include "text.h"

namespace kernel {
namespace {

bool HasWildcards(std::u16string_view name) {
  return name.find_first_of(u"*?") != std::u16string_view::npos;
}

bool Match(std::u16string_view pattern, std::u16string_view name) {
  std::size_t p = 0, n = 0, starP = std::u16string_view::npos, starN = 0;
  // A '*' records where it stood and where its share of the name begins; on a mismatch the star
  // takes one more character and matching resumes after it, so "a*c" against "abbc" tries the star
  // as "", "b", then "bb".
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == u'?' || UpperChar(pattern[p]) == UpperChar(name[n]))) {
      ++p, ++n;
    } else if (p < pattern.size() && pattern[p] == u'*') {
      starP = p++, starN = n;
    } else if (starP != std::u16string_view::npos) {
      p = starP + 1, n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  return p == pattern.size();
}

std::optional<FoundEntry> Describe(const std::filesystem::path& host, std::u16string name) {
  struct stat info {};
  if (stat(host.c_str(), &info) != 0) return std::nullopt;  // a dangling link lists as nothing
  FoundEntry entry;
  entry.name = std::move(name);
  entry.attributes = AttributesOf(host, info);
  entry.creation = CreationTimeOf(host, info);
  entry.access = FileTimeFromTimespec(info.st_atim);
  entry.write = FileTimeFromTimespec(info.st_mtim);
  // Folders report size 0.
  entry.size = S_ISDIR(info.st_mode) ? 0 : static_cast<uint64_t>(info.st_size);
  return entry;
}

}  // namespace

bool MatchesWildcard(std::u16string_view pattern, std::u16string_view name) {
  // "*.*" is taken as every name, dotless ones included, which Match alone would reject.
  if (pattern == u"*.*") return true;
  return Match(pattern, name);
}

std::shared_ptr<DirectorySearch> DirectorySearch::Start(LPCWSTR pattern) {
  const auto path = MapArgument(pattern, NameRule::WildcardsInLast);
  if (!path) return nullptr;
  if (path->windows.IsRoot()) return Fail(ERROR_FILE_NOT_FOUND, nullptr);
  WindowsPath folderPath = path->windows;
  const std::u16string last = folderPath.names.back();
  folderPath.names.pop_back();
  const auto folder = HostPathOf(folderPath);
  struct stat info {};
  if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
    return Fail(ERROR_PATH_NOT_FOUND, nullptr);

  auto search = std::shared_ptr<DirectorySearch>(new DirectorySearch);
  if (!HasWildcards(last)) {
    // Without wildcards the single entry takes the host file's name, not the pattern's spelling.
    const auto host = ResolveName(folder, last);
    if (auto entry = Describe(host, Utf16FromUtf8(host.filename().string())))
      search->entries_.push_back(*entry);
  } else {
    if (!folderPath.IsRoot()) {
      // Both dot entries are described from the folder itself, outside the root only and only when
      // the pattern matches them.
      for (const char16_t* dots : {u".", u".."}) {
        if (!MatchesWildcard(last, dots)) continue;
        if (auto entry = Describe(folder, dots)) search->entries_.push_back(*entry);
      }
    }
    std::vector<FoundEntry> named;
    std::error_code error;
    // An error while listing ends the listing with what was gathered; the search does not fail for
    // it.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
      std::u16string name = Utf16FromUtf8(it->path().filename().string());
      if (!MatchesWildcard(last, name)) continue;
      if (auto entry = Describe(it->path(), std::move(name))) named.push_back(std::move(*entry));
    }
    std::sort(named.begin(), named.end(),
              [](const FoundEntry& a, const FoundEntry& b) { return LessNoCase(a.name, b.name); });
    search->entries_.insert(search->entries_.end(), named.begin(), named.end());
  }
  if (search->entries_.empty()) return Fail(ERROR_FILE_NOT_FOUND, nullptr);
  return search;
}

const FoundEntry* DirectorySearch::Next() {
  return next_ < entries_.size() ? &entries_[next_++] : nullptr;
}

}  // namespace kernel
