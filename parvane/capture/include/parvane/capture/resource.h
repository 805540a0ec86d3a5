// Resource and control ids of the capture window.
#pragma once

#define IDD_CATCH_SCREEN 6999
#define IDC_CAPTURE_HINT 7001

// The cursors by what the pointer is over, and the hint box's picture.
#define IDC_CURSOR_SELECT 32423
#define IDB_CAPTURE_HINT 32424
#define IDC_CURSOR_SIZE_NWSE 32427
#define IDC_CURSOR_SIZE_NESW 32428
#define IDC_CURSOR_MOVE 32429
#define IDC_CURSOR_SIZE_WE 32430
#define IDC_CURSOR_SIZE_NS 32431
