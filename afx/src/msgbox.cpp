/*
 * Shows message boxes for the framework. AfxMessageBox lets the application's DoMessageBox handle
 * the box when an application object exists, and otherwise calls FrameworkMessageBox, which adds a
 * default icon, picks an owner window and uses the application name as the caption.
 */
#include "afx/msgbox.h"

#include "afx/cwnd.h"
#include "afx/framework_strings.h"
#include "afx/module_state.h"
#include "afx/winapp.h"

namespace afx {

int FrameworkMessageBox(LPCWSTR text, UINT type) {
  // An icon is added only when the caller gave none: an exclamation for OK boxes, a question mark
  // for yes/no boxes, and none for other types.
  if ((type & MB_ICONMASK) == 0) {
    switch (type & MB_TYPEMASK) {
      case MB_OK:
      case MB_OKCANCEL:
        type |= MB_ICONEXCLAMATION;
        break;
      case MB_YESNO:
      case MB_YESNOCANCEL:
        type |= MB_ICONQUESTION;
        break;
      default:
        break;
    }
  }
  CWnd* main = AfxGetMainWnd();
  HWND owner = main != nullptr && main->m_hWnd != nullptr ? main->m_hWnd : GetActiveWindow();
  // The root window's last active popup becomes the owner, so the box appears above a popup that
  // is already open rather than behind it.
  if (owner != nullptr) owner = GetLastActivePopup(GetAncestor(owner, GA_ROOT));
  return ::MessageBoxW(owner, text, AfxGetAppName(), type);
}

}  // namespace afx

int AfxMessageBox(LPCWSTR text, UINT type, UINT helpId) {
  if (CWinApp* app = AfxGetApp()) return app->DoMessageBox(text, type, helpId);
  return afx::FrameworkMessageBox(text, type);
}

int AfxMessageBox(UINT promptId, UINT type, UINT helpId) {
  // A helpId of UINT(-1) means that the prompt ID serves as the help ID too.
  return AfxMessageBox(afx::FrameworkString(promptId), type,
                       helpId == UINT(-1) ? promptId : helpId);
}

int CWnd::MessageBox(LPCWSTR text, LPCWSTR caption, UINT type) {
  // A null caption means the application name.
  return ::MessageBoxW(m_hWnd, text, caption ? caption : AfxGetAppName(), type);
}
