/*
 * Lists every file under a picture folder and its subfolders, keeps each file's title, and pastes
 * clipboard lines with a path column. That column is filled with the first title that contains the
 * line's first cell. The search uses the 8-bit C runtime calls, so the folder goes to the code
 * page with ToAnsi and each found path comes back with FromAnsi. FileCollector carries the result
 * list and the count of folders entered through the whole recursion.
 */
#include "cartulane/picture_match.h"

#include <io.h>

#include <cstring>

#include "cartulane/ansi_text.h"
#include "cartulane/paste.h"
#include "cartulane/path.h"
#include "cartulane/split_text.h"

namespace cartulane {
namespace {

class FileCollector {
 public:
  FileCollector(std::vector<std::string>& list, size_t maxFolders)
      : list_(list), maxFolders_(maxFolders) {}

  void Collect(const std::string& folder) {
    const std::string pattern = folder + "\\*";
    // Either limit skips the folder silently. The cap counts every folder entered, the first one
    // included.
    if (pattern.size() > kMaxSearchPattern || foldersSearched_ >= maxFolders_) return;
    ++foldersSearched_;
    _finddata_t entry{};
    const intptr_t search = _findfirst(pattern.c_str(), &entry);
    if (search == -1) return;
    do {
      const std::string path = folder + "\\" + entry.name;
      if (entry.attrib & _A_SUBDIR) {
        // Skipping "." and ".." keeps the recursion going only downwards.
        if (std::strcmp(entry.name, ".") != 0 && std::strcmp(entry.name, "..") != 0) Collect(path);
      } else {
        list_.push_back(path);
      }
    } while (_findnext(search, &entry) == 0);
    _findclose(search);
  }

 private:
  std::vector<std::string>& list_;
  const size_t maxFolders_;
  size_t foldersSearched_ = 0;
};

}  // namespace

void CollectFiles(const std::string& folder, std::vector<std::string>& list, size_t maxFolders) {
  FileCollector(list, maxFolders).Collect(folder);
}

std::optional<std::vector<CString>> PictureTitles(const CString& folder) {
  const std::string ansiFolder = ToAnsi(folder);
  std::vector<std::string> paths;
  CollectFiles(ansiFolder, paths);
  // The folder as typed: one the code page cannot name still exists, and collects nothing.
  if (_waccess(folder.GetString(), 0) != 0) return std::nullopt;
  std::vector<CString> titles;
  titles.reserve(paths.size());
  // Each 8-bit path is widened again before CPath splits off its title.
  for (const std::string& path : paths) titles.push_back(CPath(FromAnsi(path)).GetFileTitle());
  return titles;
}

CString MatchTitle(const std::vector<CString>& titles, const CString& cell) {
  for (const CString& title : titles) {
    // An empty cell is found in every title, so it takes the first one listed; the order of titles
    // decides every match.
    if (title.Str().find(cell.Str()) != std::u16string::npos) return title;
  }
  return {};
}

void MatchPicturesPaste(Table& table, const CString& clipboardText,
                        const std::vector<CString>& titles) {
  CString text = clipboardText;
  // Quotes are stripped from the whole text before splitting, so a quoted heading such as "编号"
  // arrives bare.
  text.Remove(u'"');
  const std::vector<std::u16string_view> lines = SplitViews(text.Str(), u'\n');
  ClearTable(table);
  PlacementOptions options;
  options.pathText = [&](const CString& firstCell) { return MatchTitle(titles, firstCell); };
  PlaceLines(table, lines, options);
}

}  // namespace cartulane
