#include "afx/framework_strings.h"

namespace {

struct Prompt {
  UINT id;
  const char16_t* text;
};

constexpr Prompt kPrompts[] = {
    {AFX_IDP_NO_ERROR_AVAILABLE, u"No error message is available."},
    {AFX_IDP_INTERNAL_FAILURE, u"An internal application error has occurred."},
    {AFX_IDP_COMMAND_FAILURE, u"Command failed."},
    {AFX_IDP_PARSE_INT, u"Please enter an integer."},
    {AFX_IDP_PARSE_REAL, u"Please enter a number."},
    {AFX_IDP_PARSE_INT_RANGE, u"Please enter an integer between %1 and %2."},
    {AFX_IDP_PARSE_REAL_RANGE, u"Please enter a number between %1 and %2."},
    {AFX_IDP_PARSE_STRING_SIZE, u"Please enter no more than %1 characters."},
};

}  // namespace

namespace afx {

CString FrameworkString(UINT id) {
  CString text;
  if (text.LoadString(id)) return text;
  for (const Prompt& p : kPrompts) {
    if (p.id == id) return CString(p.text);
  }
  return CString();
}

}  // namespace afx

void AfxFormatString1(CString& result, UINT formatId, const WCHAR* text1) {
  const CString texts[] = {CString(text1)};
  result = afx::FormatPlaceholders(afx::FrameworkString(formatId), texts);
}

void AfxFormatString2(CString& result, UINT formatId, const WCHAR* text1, const WCHAR* text2) {
  const CString texts[] = {CString(text1), CString(text2)};
  result = afx::FormatPlaceholders(afx::FrameworkString(formatId), texts);
}
