// The framework's common-control classes: list, header, tab, spin button and extended
// combo box controls, and image lists.
#pragma once

#include <commctrl.h>

#include "afxwin.h"
#include "afx/cmn/combo_box_ex.h"
#include "afx/cmn/header_ctrl.h"
#include "afx/cmn/image_list.h"
#include "afx/cmn/list_ctrl.h"
#include "afx/cmn/spin_button_ctrl.h"
#include "afx/cmn/tab_ctrl.h"
