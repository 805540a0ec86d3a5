// Dialog data exchange: DoDataExchange lists, member by member, which control holds which
// member. The same list reads the controls into the members (saving, with validation) or
// writes the members into the controls.
#pragma once

#include "afx/cstring.h"
#include "afx/cwnd.h"

class CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate)
      : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

  BOOL m_bSaveAndValidate;  // TRUE: controls to members
  CWnd* m_pDlgWnd;
  HWND m_hWndLastControl = nullptr;
  BOOL m_bEditLastControl = FALSE;

  // The control `id` of the dialog, remembered for Fail. A missing control is a fault of
  // the program: it raises CNotSupportedException.
  HWND PrepareCtrl(int id);
  HWND PrepareEditCtrl(int id);
  // Ends the exchange: puts the focus on the last control (selecting an edit's text) and
  // raises CUserException, which UpdateData catches.
  [[noreturn]] void Fail();
};

void DDX_Text(CDataExchange* dx, int id, CString& value);
// Integers in decimal; leading and trailing blanks are allowed, anything else fails.
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
// Real numbers, written with 15 significant digits.
void DDX_Text(CDataExchange* dx, int id, double& value);
// Check box state (0, 1 or 2; other values are written as 0).
void DDX_Check(CDataExchange* dx, int id, int& value);
// The index of the checked radio button of the group that starts at `id` (-1: none).
void DDX_Radio(CDataExchange* dx, int id, int& value);
// Binds `control` to the dialog's control `id` the first time (subclassing it).
void DDX_Control(CDataExchange* dx, int id, CWnd& control);

// Validation: on saving, a value outside [min, max] shows the framework's range message and
// fails the exchange.
void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue);
void DDV_MinMaxDouble(CDataExchange* dx, double const& value, double minValue, double maxValue);
void DDV_MaxChars(CDataExchange* dx, CString const& value, int maxChars);
