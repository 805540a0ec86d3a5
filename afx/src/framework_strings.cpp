/*
 * Looks up framework message texts by ID and builds formatted messages from them. FrameworkString
 * prefers a string resource and falls back to a built-in table of English defaults, then to an
 * empty string. AfxFormatString1 and AfxFormatString2 fetch the template through FrameworkString
 * and hand it with one or two texts to FormatPlaceholders for the %1 and %2 marks the templates
 * contain.
 */
#include "afx/framework_strings.h"

namespace {

// One built-in default: a resource ID and the text used when no resource with that ID loads.
struct Prompt {
  UINT id;
  const char16_t* text;
};

// Searched linearly from the top, so if an ID appeared twice the first entry would win.
constexpr Prompt kPrompts[] = {
    {AFX_IDP_NO_ERROR_AVAILABLE, u"No error message is available."},
    {AFX_IDP_INTERNAL_FAILURE, u"An internal application error has occurred."},
    {AFX_IDP_COMMAND_FAILURE, u"Command failed."},
    {AFX_IDP_PARSE_INT, u"Please enter an integer."},
    {AFX_IDP_PARSE_REAL, u"Please enter a number."},
    {AFX_IDP_PARSE_INT_RANGE, u"Please enter an integer between %1 and %2."},
    {AFX_IDP_PARSE_REAL_RANGE, u"Please enter a number between %1 and %2."},
    {AFX_IDP_PARSE_STRING_SIZE, u"Please enter no more than %1 characters."},
    {AFX_IDS_UNNAMED_FILE, u"an unnamed file"},
    {AFX_IDP_FILE_NONE, u"No error occurred while accessing %1."},
    {AFX_IDP_FILE_GENERIC, u"An unexpected error occurred while accessing %1."},
    {AFX_IDP_FILE_NOT_FOUND, u"%1 was not found."},
    {AFX_IDP_FILE_BAD_PATH, u"%1 contains an incorrect path."},
    {AFX_IDP_FILE_TOO_MANY_OPEN, u"%1 could not be opened because there are too many open files."},
    {AFX_IDP_FILE_ACCESS_DENIED, u"Access to %1 was denied."},
    {AFX_IDP_FILE_INVALID_FILE, u"An incorrect file handle was associated with %1."},
    {AFX_IDP_FILE_REMOVE_CURRENT, u"%1 could not be removed because it is the current directory."},
    {AFX_IDP_FILE_DIR_FULL, u"%1 could not be created because the directory is full."},
    {AFX_IDP_FILE_BAD_SEEK, u"Seek failed on %1."},
    {AFX_IDP_FILE_HARD_IO, u"A hardware I/O error was reported while accessing %1."},
    {AFX_IDP_FILE_SHARING, u"A sharing violation occurred while accessing %1."},
    {AFX_IDP_FILE_LOCKING, u"A locking violation occurred while accessing %1."},
    {AFX_IDP_FILE_DISKFULL, u"Disk full while accessing %1."},
    {AFX_IDP_FILE_EOF, u"An attempt was made to access %1 past its end."},
};

}  // namespace

namespace afx {

CString FrameworkString(UINT id) {
  CString text;
  // A loaded resource overrides the built-in text, so an application can replace any of these
  // messages by defining a string with the same ID.
  if (text.LoadString(id)) return text;
  for (const Prompt& p : kPrompts) {
    if (p.id == id) return CString(p.text);
  }
  // An ID found in neither place yields an empty string rather than an error.
  return CString();
}

}  // namespace afx

void AfxFormatString1(CString& result, UINT formatId, const WCHAR* text1) {
  // The texts are gathered in argument order, the first going with %1 and the second with %2.
  const CString texts[] = {CString(text1)};
  result = afx::FormatPlaceholders(afx::FrameworkString(formatId), texts);
}

void AfxFormatString2(CString& result, UINT formatId, const WCHAR* text1, const WCHAR* text2) {
  const CString texts[] = {CString(text1), CString(text2)};
  result = afx::FormatPlaceholders(afx::FrameworkString(formatId), texts);
}
