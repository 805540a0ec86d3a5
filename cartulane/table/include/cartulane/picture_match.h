// The paste with picture names (command "3、根据第1列数据匹配图片名称"): the plain paste with
// a column "1.path" in front of the data that holds, for each row, the title of the first
// picture file whose title contains the row's first cell.
#pragma once

#include <afx.h>

#include <optional>
#include <string>
#include <vector>

#include "cartulane/table.h"

namespace cartulane {

// A folder whose search pattern ("\*" appended) does not fit the C run-time's path limit
// is not searched, and one collection searches at most kMaxFoldersSearched folders. Both
// keep a folder tree that loops back on itself through links from being searched for ever.
inline constexpr size_t kMaxSearchPattern = 259;
inline constexpr size_t kMaxFoldersSearched = 10000;

// Appends folder + "\" + name for every file below `folder` (8-bit, ANSI code page),
// depth first, each sub-folder's files where the sub-folder is listed, in the order the
// file system lists them. A folder that cannot be searched adds nothing; once
// `maxFolders` folders were searched, the collection stops.
void CollectFiles(const std::string& folder, std::vector<std::string>& list,
                  size_t maxFolders = kMaxFoldersSearched);

// The titles of every file below `folder`, in collection order; nothing when no file or
// folder exists at `folder`.
std::optional<std::vector<CString>> PictureTitles(const CString& folder);

// The first of `titles` that contains `cell` (case and every code unit exact), or empty.
CString MatchTitle(const std::vector<CString>& titles, const CString& cell);

void MatchPicturesPaste(Table& table, const CString& clipboardText,
                        const std::vector<CString>& titles);

}  // namespace cartulane
