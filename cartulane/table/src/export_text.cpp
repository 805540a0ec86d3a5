#include "cartulane/export_text.h"

#include <afx/cfile.h>

#include <algorithm>
#include <climits>
#include <new>

#include "cartulane/path.h"

namespace cartulane {
namespace {

constexpr WCHAR kByteOrderMark = 0xFEFF;
// CFile::Write takes a 32-bit count; large texts go out in pieces of this many bytes.
constexpr size_t kWritePiece = size_t{1} << 30;

// The new export is written under this name beside the old one, which it replaces only once
// it is whole.
constexpr const WCHAR* kPartSuffix = u".part";

void WriteContent(CFile& file, const CString& text) {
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

// Moves the whole new file `part` over `fileName` in one step: the old file stays as it was
// when the new one cannot take its place.
void PutInPlace(const CString& part, const CString& fileName) {
  if (!MoveFileExW(part, fileName, MOVEFILE_REPLACE_EXISTING)) {
    const DWORD error = GetLastError();
    DeleteFileW(part);
    CFileException::ThrowOsError(static_cast<LONG>(error), fileName);
  }
}

}  // namespace

CString BuildExportText(const Table& table) {
  const int columns = table.GetColumnCount();
  const int rows = table.GetItemCount();
  // Measured first, so that the text is made once at its size rather than grown.
  size_t length = static_cast<size_t>(rows + 1) * static_cast<size_t>(std::max(columns, 1));
  for (int column = 0; column < columns; ++column) {
    length += static_cast<size_t>(table.GetColumnHeading(column).GetLength());
  }
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      length += static_cast<size_t>(table.GetItemText(row, column).GetLength());
    }
  }
  if (length > static_cast<size_t>(INT_MAX)) throw std::bad_alloc();

  CString text;
  WCHAR* out = text.GetBufferSetLength(static_cast<int>(length));
  const auto put = [&out](const CString& piece, WCHAR separator) {
    out = std::copy_n(piece.GetString(), piece.GetLength(), out);
    *out++ = separator;
  };
  for (int column = 0; column < columns; ++column) {
    put(table.GetColumnHeading(column), column + 1 < columns ? u'\t' : u'\n');
  }
  if (columns == 0) *out++ = u'\n';
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      put(table.GetItemText(row, column), column + 1 < columns ? u'\t' : u'\n');
    }
    if (columns == 0) *out++ = u'\n';
  }
  return text;
}

CString ExportFileName(const CString& folder, const CString& name) {
  return folder + u"\\" + name + u".xls";
}

void WriteUnicodeText(const CString& fileName, const CString& text) {
  // An existing export must be one we may write, as it always had to be: a file held open
  // elsewhere or a read-only one fails here, before anything changes.
  if (GetFileAttributesW(fileName) != INVALID_FILE_ATTRIBUTES) {
    CFile(fileName, CFile::modeWrite | CFile::modeNoTruncate).Close();
  }
  const CString part = fileName + kPartSuffix;
  try {
    CFile file(part, CFile::modeCreate | CFile::modeWrite);
    try {
      WriteContent(file, text);
    } catch (CFileException*) {
      file.Abort();
      throw;
    }
  } catch (CFileException* failure) {
    DeleteFileW(part);
    failure->m_strFileName = fileName;  // the user knows the export, not the name beside it
    throw;
  }
  PutInPlace(part, fileName);
}

bool ShouldOpenExport(const CString& fileName) {
  const CPath path(fileName);
  if (path.GetFileTitle().IsEmpty()) return false;
  const DWORD attributes = GetFileAttributesW(path.GetFullPath());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace cartulane
