#include "cartulane/export_text.h"

#include <afx/cfile.h>

#include <algorithm>

#include "cartulane/path.h"

namespace cartulane {
namespace {

constexpr WCHAR kByteOrderMark = 0xFEFF;
// CFile::Write takes a 32-bit count; large texts go out in pieces of this many bytes.
constexpr size_t kWritePiece = size_t{1} << 30;

}  // namespace

CString BuildExportText(const Table& table) {
  const int columns = table.GetColumnCount();
  CString text;
  for (int column = 0; column < columns; ++column) {
    if (column > 0) text += u'\t';
    text += table.GetColumnHeading(column);
  }
  text += u'\n';
  for (int row = 0; row < table.GetItemCount(); ++row) {
    for (int column = 0; column < columns; ++column) {
      if (column > 0) text += u'\t';
      text += table.GetItemText(row, column);
    }
    text += u'\n';
  }
  return text;
}

CString ExportFileName(const CString& folder, const CString& name) {
  return folder + u"\\" + name + u".xls";
}

void WriteUnicodeText(const CString& fileName, const CString& text) {
  CFile file(fileName, CFile::modeCreate | CFile::modeWrite);
  file.Write(&kByteOrderMark, sizeof kByteOrderMark);
  const BYTE* bytes = reinterpret_cast<const BYTE*>(text.GetString());
  for (size_t left = static_cast<size_t>(text.GetLength()) * sizeof(WCHAR); left > 0;) {
    const size_t piece = std::min(left, kWritePiece);
    file.Write(bytes, static_cast<UINT>(piece));
    bytes += piece;
    left -= piece;
  }
  file.Flush();
  file.Close();
}

bool ShouldOpenExport(const CString& fileName) {
  const CPath path(fileName);
  if (path.GetFileTitle().IsEmpty()) return false;
  const DWORD attributes = GetFileAttributesW(path.GetFullPath());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace cartulane
