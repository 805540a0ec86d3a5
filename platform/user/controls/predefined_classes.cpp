/*
 * Registers the dialog class and the standard control classes in the ClassRegistry. Each class is
 * marked CS_GLOBALCLASS and bound to the ControlProc instance for its C++ control, or to
 * DefDlgProcW for the dialog. "ComboLBox" reuses the ListBox code, which tells the two apart by
 * class name when the window is created.
 */
#include "predefined_classes.h"

#include <winuser.h>
#include <user/control_registry.h>

#include "../src/window_class.h"
#include "button.h"
#include "combo_box.h"
#include "edit.h"
#include "list_box.h"
#include "scroll_bar.h"
#include "static_control.h"

namespace user {
namespace {

void Register(LPCWSTR name, WNDPROC proc, UINT style, int extra, HCURSOR cursor) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.style = style | CS_GLOBALCLASS;
  wc.lpfnWndProc = proc;
  wc.cbWndExtra = extra;
  wc.hCursor = cursor;
  wc.lpszClassName = name;
  ClassRegistry::Get().Register(wc, true);
}

}  // namespace

void RegisterPredefinedClasses() {
  const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  // The dialog class reserves DLGWINDOWEXTRA bytes of window extra data, as DefDlgProcW expects.
  Register(u"#32770", DefDlgProcW, CS_DBLCLKS | CS_SAVEBITS, DLGWINDOWEXTRA, arrow);
  Register(u"Button", ControlProc<Button>, CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW, 0,
           arrow);
  Register(u"Static", ControlProc<StaticControl>, CS_DBLCLKS | CS_PARENTDC, 0, arrow);
  // Only the edit class gets the I-beam cursor; all the others use the arrow.
  Register(u"Edit", ControlProc<Edit>, CS_DBLCLKS | CS_PARENTDC, 0,
           LoadCursorW(nullptr, IDC_IBEAM));
  Register(u"ListBox", ControlProc<ListBox>, CS_DBLCLKS | CS_PARENTDC, 0, arrow);
  Register(u"ComboBox", ControlProc<ComboBox>, CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW,
           0, arrow);
  // The drop-down omits CS_PARENTDC and adds CS_SAVEBITS, unlike the plain ListBox class.
  Register(u"ComboLBox", ControlProc<ListBox>, CS_DBLCLKS | CS_SAVEBITS, 0, arrow);
  Register(u"ScrollBar", ControlProc<ScrollBarControl>,
           CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW, 0, arrow);
}

}  // namespace user
