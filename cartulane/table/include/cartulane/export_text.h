// The export (command "导出EXCEL"): the whole table, headers and column 0 included, as
// tab-separated UTF-16LE text with a byte-order mark, in the file named by the export
// folder and file name plus ".xls".
#pragma once

#include <afx.h>

#include "cartulane/table.h"

namespace cartulane {

// The header line, then one line per row; cells joined by tabs, every line ended by "\n".
// Texts go out as the table holds them, without quoting.
CString BuildExportText(const Table& table);

// folder + "\" + name + ".xls", joined without any check.
CString ExportFileName(const CString& folder, const CString& name);

// Writes the byte-order mark FF FE and `text` as UTF-16LE into a file beside `fileName`
// and, once it is whole, puts it in the place of `fileName`. Raises the framework's
// CFileException naming `fileName` when the file cannot be made or written; the file
// that was there stays as it was.
void WriteUnicodeText(const CString& fileName, const CString& text);

// Whether the written file is to be opened: its title is not empty and a file exists at
// the full path rebuilt from its parts.
bool ShouldOpenExport(const CString& fileName);

}  // namespace cartulane
