// The framework's window classes: applications, windows, message maps, device contexts,
// dialogs and data exchange, frames and views.
#pragma once

#include "afx.h"
#include "afx/cdc.h"
#include "afx/cmdtarget.h"
#include "afx/controls/button.h"
#include "afx/controls/combobox.h"
#include "afx/controls/edit.h"
#include "afx/controls/scrollbar.h"
#include "afx/controls/static.h"
#include "afx/cwnd.h"
#include "afx/ddx.h"
#include "afx/dialog.h"
#include "afx/frame.h"
#include "afx/framework_strings.h"
#include "afx/gdiobj.h"
#include "afx/msg_crackers.h"
#include "afx/msgbox.h"
#include "afx/msgmap.h"
#include "afx/view.h"
#include "afx/winapp.h"
