// Resource and control ids of the setup program.
#pragma once

#include "skin/skin_pictures.h"

#define IDD_MESS 181  // the result dialog
#define IDB_RESULT_INSTALLED 182
#define IDB_RESULT_UNINSTALLED 185
#define IDB_RESULT_HOST_RUNNING 186
#define IDR_ZIP_PLUGIN_32 188  // MYZIP: ostrabel (as the 32-bit build) and its data files
#define IDR_ZIP_PLUGIN_64 189  // MYZIP: the 64-bit ostrabel

#define IDC_MESS_PICTURE 21009
#define IDC_MESS_BUTTON 1010

#define IDC_CLOSE_ITEM 212
#define IDC_INSTALL 6120
#define IDC_UNINSTALL 6121
#define IDC_AUTHOR_LINK 6122
#define IDC_MISSING_VERSIONS 6023
