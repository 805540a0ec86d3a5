/*
 * Moves values between a window's controls and program variables, and checks them. UpdateData
 * builds a CDataExchange whose flag selects the direction: load variables into controls, or save
 * and validate controls into variables. It then runs the window's DoDataExchange, which calls the
 * DDX_ and DDV_ functions in turn. Each DDX_ call first prepares its control, recording it as the
 * last control that a later Fail or DDV_ check acts on, so a DDV_ call has to follow the DDX_ call
 * for the same control. A failed check shows a message, focuses that control and throws a
 * CUserException, which UpdateData turns into FALSE.
 */
#include "afx/ddx.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "afx/cexception.h"
#include "afx/framework_strings.h"
#include "afx/linkctrl.h"
#include "afx/msgbox.h"
#include "thread_state.h"

// Returns TRUE when every exchange ran and FALSE when one failed with a user exception. While the
// exchange runs, the thread state's lockout window names this window. The previous value is put
// back on every way out, including when an exception of another kind is rethrown.
BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  afx::ThreadState& state = afx::GetThreadState();
  HWND previousLockout = state.lockoutNotifyWindow;
  state.lockoutNotifyWindow = m_hWnd;
  BOOL ok = FALSE;
  try {
    DoDataExchange(&dx);
    ok = TRUE;
  } catch (CUserException* e) {
    e->Delete();  // the user has been told
  } catch (...) {
    state.lockoutNotifyWindow = previousLockout;
    throw;
  }
  state.lockoutNotifyWindow = previousLockout;
  return ok;
}

void CWnd::DoDataExchange(CDataExchange*) {}

// Throws not-supported when the dialog has no child with this id. Otherwise the control becomes
// the last control with its edit mark cleared, so Fail will not select its text.
HWND CDataExchange::PrepareCtrl(int id) {
  HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
  if (control == nullptr) AfxThrowNotSupportedException();
  m_hWndLastControl = control;
  m_bEditLastControl = FALSE;
  return control;
}

// Works as PrepareCtrl but marks the control as an edit, so Fail selects all its text and
// DDV_MaxChars may limit its length.
HWND CDataExchange::PrepareEditCtrl(int id) {
  HWND control = PrepareCtrl(id);
  m_bEditLastControl = TRUE;
  return control;
}

// Only when saving does it move focus back to the last prepared control and, for an edit, select
// its whole text (EM_SETSEL 0 to -1) so the user can retype the bad value. In either direction it
// then throws a user exception, so it never returns.
void CDataExchange::Fail() {
  if (m_bSaveAndValidate && m_hWndLastControl != nullptr) {
    ::SetFocus(m_hWndLastControl);
    if (m_bEditLastControl) ::SendMessageW(m_hWndLastControl, EM_SETSEL, 0, -1);
  }
  AfxThrowUserException();
}

namespace {

CString WindowText(HWND control) {
  CString text;
  CWnd::FromHandle(control)->GetWindowText(text);
  return text;
}

// Writes only a changed text, so that an unchanged control is left alone.
void SetTextIfChanged(HWND control, const CString& text) {
  if (WindowText(control) != text) ::SetWindowTextW(control, text);
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The ASCII form of `text`, or empty when it holds other characters (never a number).
std::string Narrow(const CString& text) {
  std::string out;
  for (int i = 0; i < text.GetLength(); ++i) {
    // One character above 0x7F empties the whole result, which both parsers then reject as blank
    // input.
    if (text[i] > 0x7F) return std::string();
    out.push_back(static_cast<char>(text[i]));
  }
  return out;
}

// Parses a whole number with optional blanks around it; false on anything else or overflow.
bool ParseInteger(const CString& text, long long minValue, long long maxValue, long long& out) {
  const std::string s = Narrow(text);
  const char* p = s.c_str();
  while (IsBlank(*p)) ++p;
  // Blank or empty text is not a number, so "  " fails here.
  if (*p == '\0') return false;
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(p, &end, 10);
  // Rejects text with no digits, a long long overflow, and values outside the caller's range. For
  // a UINT field the range is 0 to UINT_MAX, so "-1" parses to -1 and fails here.
  if (end == p || errno == ERANGE || v < minValue || v > maxValue) return false;
  while (IsBlank(*end)) ++end;
  // Trailing blanks are allowed but other trailing text is not: " 42 " gives 42, while "42x"
  // fails.
  if (*end != '\0') return false;
  out = v;
  return true;
}

// Follows ParseInteger's rules for a double: blanks around the number are allowed, while
// infinities, NaN and out-of-range text such as "1e999" fail. out is written only on success.
bool ParseReal(const CString& text, double& out) {
  const std::string s = Narrow(text);
  const char* p = s.c_str();
  while (IsBlank(*p)) ++p;
  if (*p == '\0') return false;
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(p, &end);
  if (end == p || errno == ERANGE || !std::isfinite(v)) return false;
  while (IsBlank(*end)) ++end;
  if (*end != '\0') return false;
  out = v;
  return true;
}

// Shows the prompt by its string resource id, then fails the exchange. It is marked noreturn
// because Fail always throws.
[[noreturn]] void FailWith(CDataExchange* dx, UINT promptId) {
  AfxMessageBox(promptId, MB_ICONEXCLAMATION);
  dx->Fail();
}

// Shared body of the integer DDX_Text overloads. Saving parses the edit text within the given
// range and casts it to T; for the callers here that range is T's own, so the cast keeps the
// value. Loading prints value with format and writes the text only when it differs.
template <typename T>
void ExchangeInteger(CDataExchange* dx, int id, T& value, long long minValue, long long maxValue,
                     const WCHAR* format) {
  HWND control = dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate) {
    long long parsed = 0;
    if (!ParseInteger(WindowText(control), minValue, maxValue, parsed))
      FailWith(dx, AFX_IDP_PARSE_INT);
    value = static_cast<T>(parsed);
  } else {
    CString text;
    text.Format(format, value);
    SetTextIfChanged(control, text);
  }
}

// Fills the two range ends into the prompt resource, shows it with promptId as its help id, then
// fails the exchange.
[[noreturn]] void FailRange(CDataExchange* dx, UINT promptId, const CString& low,
                            const CString& high) {
  CString prompt;
  AfxFormatString2(prompt, promptId, low, high);
  AfxMessageBox(prompt, MB_ICONEXCLAMATION, promptId);
  dx->Fail();
}

// Prints a double in %g style with DBL_DIG significant digits, so 0.1 gives "0.1" and 1e20 gives
// "1e+20". It serves both control text and range prompts.
CString Real(double value) {
  CString text;
  text.Format(u"%.*g", DBL_DIG, value);
  return text;
}

}  // namespace

// Plain text needs no parsing, so saving cannot fail here.
void DDX_Text(CDataExchange* dx, int id, CString& value) {
  HWND control = dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate) {
    value = WindowText(control);
  } else {
    SetTextIfChanged(control, value);
  }
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
  ExchangeInteger(dx, id, value, INT_MIN, INT_MAX, u"%d");
}

void DDX_Text(CDataExchange* dx, int id, UINT& value) {
  ExchangeInteger(dx, id, value, 0, UINT_MAX, u"%u");
}

void DDX_Text(CDataExchange* dx, int id, double& value) {
  HWND control = dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate) {
    // On failure value keeps its old contents.
    if (!ParseReal(WindowText(control), value)) FailWith(dx, AFX_IDP_PARSE_REAL);
  } else {
    SetTextIfChanged(control, Real(value));
  }
}

// Saving stores the button state as BM_GETCHECK reports it: 0, 1, or 2 for indeterminate. Loading
// first resets any value outside 0 to 2 to 0, in the variable itself, and then sets the button.
void DDX_Check(CDataExchange* dx, int id, int& value) {
  HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) {
    value = static_cast<int>(::SendMessageW(control, BM_GETCHECK, 0, 0));
  } else {
    if (value < 0 || value > 2) value = 0;
    ::SendMessageW(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
  }
}

namespace {

// True for a window of class Button, in any letter case, whose style is a plain or automatic radio
// button. The 16-character buffer fits that name.
bool IsRadioButton(HWND control) {
  WCHAR className[16] = {};
  ::GetClassNameW(control, className, 16);
  const DWORD type = static_cast<DWORD>(::GetWindowLongW(control, GWL_STYLE)) & BS_TYPEMASK;
  return CString(className).CompareNoCase(u"Button") == 0 &&
         (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
}

}  // namespace

// value is a zero-based index counted over radio buttons only, starting at control id; other
// controls in the group take no index. Saving gives -1 when nothing is checked and the last
// checked index when several are. Loading checks the button whose index equals value and clears
// the rest, so -1 clears them all. Example: A, a static, B, C with B checked saves 1.
void DDX_Radio(CDataExchange* dx, int id, int& value) {
  HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) value = -1;
  // The group runs from the first button to the next control that starts a group.
  int index = 0;
  do {
    if (IsRadioButton(control)) {
      if (dx->m_bSaveAndValidate) {
        if (::SendMessageW(control, BM_GETCHECK, 0, 0) != 0) value = index;
      } else {
        ::SendMessageW(control, BM_SETCHECK, index == value, 0);
      }
      ++index;
    }
    control = ::GetWindow(control, GW_HWNDNEXT);
  } while (control != nullptr && !(::GetWindowLongW(control, GWL_STYLE) & WS_GROUP));
}

// Binds once: a control that already has a window is left alone, so repeated UpdateData calls do
// not rebind it. A failed subclass throws not-supported.
void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  if (control.m_hWnd != nullptr) return;
  HWND hwnd = dx->PrepareCtrl(id);
  // A link button the framework bound for the dialog steps aside for the program's own
  // object, which takes over its settings.
  auto* automatic = DYNAMIC_DOWNCAST(CMFCLinkCtrl, CWnd::FromHandlePermanent(hwnd));
  // Only an object marked auto-destroy is replaced. Settings are copied only when the program's
  // object is itself a link control, and the old object is detached before deletion so the window
  // stays for SubclassWindow.
  if (automatic != nullptr && automatic->m_bAutoDestroy) {
    if (auto* link = DYNAMIC_DOWNCAST(CMFCLinkCtrl, &control)) {
      link->SetURL(automatic->GetURL());
      link->SetURLPrefix(automatic->GetURLPrefix());
      link->SetTooltip(automatic->GetTooltip());
    }
    automatic->UnsubclassWindow();
    delete automatic;
  }
  if (!control.SubclassWindow(hwnd)) AfxThrowNotSupportedException();
}

// Checks only when saving, against the value the preceding DDX_ call filled. Both range ends are
// allowed: min 1, max 10 accepts 1 and 10 but fails 0 with a prompt naming 1 and 10.
void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue) {
  if (!dx->m_bSaveAndValidate || (value >= minValue && value <= maxValue)) return;
  CString low;
  CString high;
  low.Format(u"%d", minValue);
  high.Format(u"%d", maxValue);
  FailRange(dx, AFX_IDP_PARSE_INT_RANGE, low, high);
}

// A NaN value fails both comparisons and is therefore reported as out of range.
void DDV_MinMaxDouble(CDataExchange* dx, double const& value, double minValue, double maxValue) {
  if (!dx->m_bSaveAndValidate || (value >= minValue && value <= maxValue)) return;
  FailRange(dx, AFX_IDP_PARSE_REAL_RANGE, Real(minValue), Real(maxValue));
}

// Saving fails when value is longer than maxChars. Loading instead sets maxChars as the edit
// control's limit, but only when the last prepared control was an edit, so this call must follow
// DDX_Text for that control.
void DDV_MaxChars(CDataExchange* dx, CString const& value, int maxChars) {
  if (dx->m_bSaveAndValidate) {
    if (value.GetLength() <= maxChars) return;
    CString count;
    count.Format(u"%d", maxChars);
    CString prompt;
    AfxFormatString1(prompt, AFX_IDP_PARSE_STRING_SIZE, count);
    AfxMessageBox(prompt, MB_ICONEXCLAMATION, AFX_IDP_PARSE_STRING_SIZE);
    dx->Fail();
  }
  if (dx->m_hWndLastControl != nullptr && dx->m_bEditLastControl) {
    ::SendMessageW(dx->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(maxChars), 0);
  }
}
