#include "cartulane/export_text.h"

#include <algorithm>

#include "cartulane/path.h"

namespace cartulane {
namespace {

constexpr WCHAR kByteOrderMark = 0xFEFF;
// WriteFile takes a 32-bit count; large texts go out in pieces of this many bytes.
constexpr size_t kWritePiece = size_t{1} << 30;

bool WriteAll(HANDLE file, const void* data, size_t bytes) {
  const BYTE* at = static_cast<const BYTE*>(data);
  while (bytes > 0) {
    const DWORD piece = static_cast<DWORD>(std::min(bytes, kWritePiece));
    DWORD written = 0;
    if (!WriteFile(file, at, piece, &written, nullptr) || written != piece) return false;
    at += piece;
    bytes -= piece;
  }
  return true;
}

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

CString ExportFileName(const CString& folder, const CString& name) { return folder + u"\\" + name + u".xls"; }

DWORD WriteUnicodeText(const CString& fileName, const CString& text) {
  const HANDLE file = CreateFileW(fileName, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError();
  const bool written = WriteAll(file, &kByteOrderMark, sizeof kByteOrderMark) &&
                       WriteAll(file, text.GetString(), static_cast<size_t>(text.GetLength()) * sizeof(WCHAR)) &&
                       FlushFileBuffers(file);
  const DWORD error = written ? ERROR_SUCCESS : GetLastError();
  CloseHandle(file);
  return error;
}

bool ShouldOpenExport(const CString& fileName) {
  const CPath path(fileName);
  if (path.GetFileTitle().IsEmpty()) return false;
  const DWORD attributes = GetFileAttributesW(path.GetFullPath());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace cartulane
