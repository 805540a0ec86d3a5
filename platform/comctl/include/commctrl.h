// The common controls (comctl32): list view with its header, tab control, up-down control,
// extended combo box and image lists, with the structures and notifications programs use.
//
// The controls are window classes registered under their Windows names by
// InitCommonControlsEx. Text is UTF-16; only the W forms of messages and records exist.
#pragma once

#include <windows.h>

// ---- Initialisation --------------------------------------------------------------------------

typedef struct tagINITCOMMONCONTROLSEX {
  // dwICC takes any OR of the ICC_* bits below, for example ICC_LISTVIEW_CLASSES |
  // ICC_TAB_CLASSES, which is 0x9.
  DWORD dwSize;
  DWORD dwICC;
} INITCOMMONCONTROLSEX, *LPINITCOMMONCONTROLSEX;

#define ICC_LISTVIEW_CLASSES 0x00000001
#define ICC_TREEVIEW_CLASSES 0x00000002
#define ICC_BAR_CLASSES 0x00000004
#define ICC_TAB_CLASSES 0x00000008
#define ICC_UPDOWN_CLASS 0x00000010
#define ICC_PROGRESS_CLASS 0x00000020
#define ICC_HOTKEY_CLASS 0x00000040
#define ICC_ANIMATE_CLASS 0x00000080
// The union of the eight bits above it, 0x01 through 0x80, so it asks for all of those classes at
// once.
#define ICC_WIN95_CLASSES 0x000000FF
#define ICC_DATE_CLASSES 0x00000100
#define ICC_USEREX_CLASSES 0x00000200
#define ICC_COOL_CLASSES 0x00000400
#define ICC_INTERNET_CLASSES 0x00000800
#define ICC_PAGESCROLLER_CLASS 0x00001000
#define ICC_NATIVEFNTCTL_CLASS 0x00002000
#define ICC_STANDARD_CLASSES 0x00004000
#define ICC_LINK_CLASS 0x00008000

// Class names for CreateWindowExW; the unsuffixed names below stand for these same UTF-16 strings.
#define WC_LISTVIEWW u"SysListView32"
#define WC_HEADERW u"SysHeader32"
#define WC_TABCONTROLW u"SysTabControl32"
#define UPDOWN_CLASSW u"msctls_updown32"
#define WC_COMBOBOXEXW u"ComboBoxEx32"
#define WC_LISTVIEW WC_LISTVIEWW
#define WC_HEADER WC_HEADERW
#define WC_TABCONTROL WC_TABCONTROLW
#define UPDOWN_CLASS UPDOWN_CLASSW
#define WC_COMBOBOXEX WC_COMBOBOXEXW

// ---- Colours and common notifications --------------------------------------------------------

#define CLR_NONE 0xFFFFFFFFL
// CLR_NONE, all bits set, and CLR_DEFAULT are markers rather than colours: an RGB COLORREF keeps
// its top byte zero.
#define CLR_DEFAULT 0xFF000000L
// Same value as CLR_DEFAULT.
#define CLR_HILIGHT CLR_DEFAULT

// Notification codes count down from zero in unsigned arithmetic, so NM_CLICK is 0xFFFFFFFE, which
// reads as -2 when taken as a signed int; each control family below starts its own block further
// down.
#define NM_FIRST (0U - 0U)
#define NM_OUTOFMEMORY (NM_FIRST - 1)
#define NM_CLICK (NM_FIRST - 2)
#define NM_DBLCLK (NM_FIRST - 3)
#define NM_RETURN (NM_FIRST - 4)
#define NM_RCLICK (NM_FIRST - 5)
#define NM_RDBLCLK (NM_FIRST - 6)
#define NM_SETFOCUS (NM_FIRST - 7)
#define NM_KILLFOCUS (NM_FIRST - 8)
#define NM_CUSTOMDRAW (NM_FIRST - 12)
#define NM_HOVER (NM_FIRST - 13)

// LVN_FIRST is -100 in the same way, so LVN_ITEMCHANGED, LVN_FIRST - 1, is -101; header codes
// start at -300, so list-view codes stay above that.
#define LVN_FIRST (0U - 100U)
#define HDN_FIRST (0U - 300U)
#define TCN_FIRST (0U - 550U)
#define UDN_FIRST (0U - 721U)
#define CBEN_FIRST (0U - 800U)

// Custom drawing: what the control asks its parent before and after it paints.
#define CDDS_PREPAINT 0x00000001
#define CDDS_POSTPAINT 0x00000002
#define CDDS_PREERASE 0x00000003
#define CDDS_POSTERASE 0x00000004
// CDDS_ITEM is OR'd onto a stage for item-level calls, so CDDS_ITEMPREPAINT is 0x00010001; the
// stages 1 to 4 are numbers, not bits, so PREERASE (3) must be compared whole rather than tested
// bit by bit.
#define CDDS_ITEM 0x00010000
#define CDDS_ITEMPREPAINT (CDDS_ITEM | CDDS_PREPAINT)
#define CDDS_ITEMPOSTPAINT (CDDS_ITEM | CDDS_POSTPAINT)
#define CDDS_ITEMPREERASE (CDDS_ITEM | CDDS_PREERASE)
#define CDDS_ITEMPOSTERASE (CDDS_ITEM | CDDS_POSTERASE)
// OR'd on top again for a subitem, so a subitem prepaint arrives as 0x00030001.
#define CDDS_SUBITEM 0x00020000

// Values a custom-draw handler returns; 0 lets the control draw as usual.
#define CDRF_DODEFAULT 0x00000000
#define CDRF_NEWFONT 0x00000002
#define CDRF_SKIPDEFAULT 0x00000004
#define CDRF_DOERASE 0x00000008
#define CDRF_NOTIFYPOSTPAINT 0x00000010
#define CDRF_NOTIFYITEMDRAW 0x00000020
// Same bit as CDRF_NOTIFYITEMDRAW, so one return value asks for both item and subitem calls.
#define CDRF_NOTIFYSUBITEMDRAW 0x00000020
#define CDRF_NOTIFYPOSTERASE 0x00000040
#define CDRF_SKIPPOSTPAINT 0x00000100

// Bits of NMCUSTOMDRAW.uItemState; several may be set at once.
#define CDIS_SELECTED 0x0001
#define CDIS_GRAYED 0x0002
#define CDIS_DISABLED 0x0004
#define CDIS_CHECKED 0x0008
#define CDIS_FOCUS 0x0010
#define CDIS_DEFAULT 0x0020
#define CDIS_HOT 0x0040
#define CDIS_MARKED 0x0080
#define CDIS_INDETERMINATE 0x0100

typedef struct tagNMCUSTOMDRAWINFO {
  NMHDR hdr;
  // One CDDS_* value saying which stage this call is.
  DWORD dwDrawStage;
  HDC hdc;
  RECT rc;
  DWORD_PTR dwItemSpec;
  // CDIS_* bits for the item being drawn.
  UINT uItemState;
  // The lParam the item was given.
  LPARAM lItemlParam;
} NMCUSTOMDRAW, *LPNMCUSTOMDRAW;

// ---- Image lists -------------------------------------------------------------------------------

struct _IMAGELIST;
// An opaque handle: _IMAGELIST has no definition here, so callers pass it around without looking
// inside.
typedef struct _IMAGELIST* HIMAGELIST;

// ILC_MASK is OR'd with one colour depth; each ILC_COLORn value equals n, so ILC_COLOR24 is 0x18,
// which is 24.
#define ILC_MASK 0x00000001
#define ILC_COLOR 0x00000000
#define ILC_COLORDDB 0x000000FE
#define ILC_COLOR4 0x00000004
#define ILC_COLOR8 0x00000008
#define ILC_COLOR16 0x00000010
#define ILC_COLOR24 0x00000018
#define ILC_COLOR32 0x00000020

// Styles for the style argument of ImageList_Draw and ImageList_DrawEx.
#define ILD_NORMAL 0x00000000
#define ILD_TRANSPARENT 0x00000001
#define ILD_BLEND25 0x00000002
#define ILD_BLEND50 0x00000004
#define ILD_MASK 0x00000010
#define ILD_IMAGE 0x00000020
// Other names for the two blend bits.
#define ILD_FOCUS ILD_BLEND25
#define ILD_SELECTED ILD_BLEND50
#define ILD_BLEND ILD_BLEND50

// ---- Header control ----------------------------------------------------------------------------

#define HDS_HORZ 0x0000
#define HDS_BUTTONS 0x0002
#define HDS_HOTTRACK 0x0004
#define HDS_HIDDEN 0x0008
#define HDS_DRAGDROP 0x0040
#define HDS_FULLDRAG 0x0080

// HDI_* bits go in HDITEMW.mask and say which fields a get fills or a set reads.
#define HDI_WIDTH 0x0001
// Equal to HDI_WIDTH because one field, cxy, carries the width of an item in a horizontal header
// or the height in a vertical one.
#define HDI_HEIGHT HDI_WIDTH
#define HDI_TEXT 0x0002
#define HDI_FORMAT 0x0004
#define HDI_LPARAM 0x0008
#define HDI_BITMAP 0x0010
#define HDI_IMAGE 0x0020
#define HDI_ORDER 0x0080

// Alignment is the low two bits, read as fmt & HDF_JUSTIFYMASK, so left is the absence of both
// RIGHT and CENTER.
#define HDF_LEFT 0x0000
#define HDF_RIGHT 0x0001
#define HDF_CENTER 0x0002
#define HDF_JUSTIFYMASK 0x0003
#define HDF_IMAGE 0x0800
#define HDF_BITMAP 0x2000
#define HDF_STRING 0x4000
#define HDF_OWNERDRAW 0x8000

typedef struct _HD_ITEMW {
  UINT mask;
  int cxy;
  // On a get with HDI_TEXT the control copies the text into this buffer of cchTextMax characters.
  LPWSTR pszText;
  HBITMAP hbm;
  int cchTextMax;
  int fmt;
  LPARAM lParam;
  int iImage;
  // The item's position on screen, which differs from its index once items are dragged into a new
  // order.
  int iOrder;
  UINT type;
  void* pvFilter;
  UINT state;
} HDITEMW, *LPHDITEMW;
#define HDITEM HDITEMW
#define LPHDITEM LPHDITEMW

typedef struct _HD_LAYOUT {
  // For HDM_LAYOUT, prc is the area to lay out in and the control fills pwpos with the position
  // and size it wants.
  RECT* prc;
  WINDOWPOS* pwpos;
} HDLAYOUT, *LPHDLAYOUT;

#define HHT_NOWHERE 0x0001
#define HHT_ONHEADER 0x0002
#define HHT_ONDIVIDER 0x0004
#define HHT_ONDIVOPEN 0x0008
#define HHT_ABOVE 0x0100
#define HHT_BELOW 0x0200
#define HHT_TORIGHT 0x0400
#define HHT_TOLEFT 0x0800

typedef struct _HD_HITTESTINFO {
  POINT pt;
  UINT flags;
  int iItem;
} HDHITTESTINFO, *LPHDHITTESTINFO;

// Header messages count up from 0x1200; the W forms are the only text forms.
#define HDM_FIRST 0x1200
#define HDM_GETITEMCOUNT (HDM_FIRST + 0)
#define HDM_DELETEITEM (HDM_FIRST + 2)
#define HDM_LAYOUT (HDM_FIRST + 5)
#define HDM_HITTEST (HDM_FIRST + 6)
#define HDM_GETITEMRECT (HDM_FIRST + 7)
#define HDM_SETIMAGELIST (HDM_FIRST + 8)
#define HDM_GETIMAGELIST (HDM_FIRST + 9)
#define HDM_INSERTITEMW (HDM_FIRST + 10)
#define HDM_GETITEMW (HDM_FIRST + 11)
#define HDM_SETITEMW (HDM_FIRST + 12)
#define HDM_INSERTITEM HDM_INSERTITEMW
#define HDM_GETITEM HDM_GETITEMW
#define HDM_SETITEM HDM_SETITEMW

// Header notifications start 20 below HDN_FIRST, so HDN_ITEMCHANGINGW is -320.
#define HDN_ITEMCHANGINGW (HDN_FIRST - 20)
#define HDN_ITEMCHANGEDW (HDN_FIRST - 21)
#define HDN_ITEMCLICKW (HDN_FIRST - 22)
#define HDN_ITEMDBLCLICKW (HDN_FIRST - 23)
#define HDN_DIVIDERDBLCLICKW (HDN_FIRST - 25)
#define HDN_ITEMCHANGING HDN_ITEMCHANGINGW
#define HDN_ITEMCHANGED HDN_ITEMCHANGEDW
#define HDN_ITEMCLICK HDN_ITEMCLICKW
#define HDN_ITEMDBLCLICK HDN_ITEMDBLCLICKW
#define HDN_DIVIDERDBLCLICK HDN_DIVIDERDBLCLICKW

typedef struct tagNMHEADERW {
  NMHDR hdr;
  int iItem;
  // Which mouse button: 0 left, 1 right, 2 middle.
  int iButton;
  HDITEMW* pitem;
} NMHEADERW, *LPNMHEADERW;
#define NMHEADER NMHEADERW
#define LPNMHEADER LPNMHEADERW

// ---- List view
// -----------------------------------------------------------------------------------

#define LVS_ICON 0x0000
// The view is the low two bits, read as style & LVS_TYPEMASK: 0 icon, 1 report, 2 small icon, 3
// list.
#define LVS_REPORT 0x0001
#define LVS_SMALLICON 0x0002
#define LVS_LIST 0x0003
#define LVS_TYPEMASK 0x0003
#define LVS_SINGLESEL 0x0004
#define LVS_SHOWSELALWAYS 0x0008
#define LVS_SORTASCENDING 0x0010
#define LVS_SORTDESCENDING 0x0020
#define LVS_SHAREIMAGELISTS 0x0040
#define LVS_NOLABELWRAP 0x0080
#define LVS_AUTOARRANGE 0x0100
#define LVS_EDITLABELS 0x0200
#define LVS_OWNERDRAWFIXED 0x0400
// LVS_ALIGNTOP is 0, the default; LVS_ALIGNLEFT is the bit that changes it.
#define LVS_ALIGNTOP 0x0000
#define LVS_ALIGNLEFT 0x0800
// The list stores no items: the parent sets their count with LVM_SETITEMCOUNT and supplies their
// contents when asked.
#define LVS_OWNERDATA 0x1000
#define LVS_NOSCROLL 0x2000
#define LVS_NOCOLUMNHEADER 0x4000
#define LVS_NOSORTHEADER 0x8000

// Extended styles are a separate set, applied with LVM_SETEXTENDEDLISTVIEWSTYLE; their values
// overlap the LVS_* bits, so the two must not be mixed.
#define LVS_EX_GRIDLINES 0x00000001
#define LVS_EX_SUBITEMIMAGES 0x00000002
#define LVS_EX_CHECKBOXES 0x00000004
#define LVS_EX_TRACKSELECT 0x00000008
#define LVS_EX_HEADERDRAGDROP 0x00000010
#define LVS_EX_FULLROWSELECT 0x00000020
#define LVS_EX_ONECLICKACTIVATE 0x00000040
#define LVS_EX_TWOCLICKACTIVATE 0x00000080
#define LVS_EX_FLATSB 0x00000100
#define LVS_EX_INFOTIP 0x00000400
#define LVS_EX_LABELTIP 0x00004000
#define LVS_EX_BORDERSELECT 0x00008000
#define LVS_EX_DOUBLEBUFFER 0x00010000

// The wParam of LVM_SETIMAGELIST and LVM_GETIMAGELIST, choosing which of the three image lists.
#define LVSIL_NORMAL 0
#define LVSIL_SMALL 1
#define LVSIL_STATE 2

// LVIF_* bits go in LVITEMW.mask and say which fields are used.
#define LVIF_TEXT 0x00000001
#define LVIF_IMAGE 0x00000002
#define LVIF_PARAM 0x00000004
#define LVIF_STATE 0x00000008
#define LVIF_INDENT 0x00000010
#define LVIF_NORECOMPUTE 0x00000800

#define LVIS_FOCUSED 0x0001
#define LVIS_SELECTED 0x0002
#define LVIS_CUT 0x0004
#define LVIS_DROPHILITED 0x0008
// The overlay index sits in bits 8 to 11 and the state image index in bits 12 to 15;
// INDEXTOSTATEIMAGEMASK shifts an index into place, so 2 becomes 0x2000, and at most 15 fits.
#define LVIS_OVERLAYMASK 0x0F00
#define LVIS_STATEIMAGEMASK 0xF000
#define INDEXTOSTATEIMAGEMASK(i) ((i) << 12)

// Image markers: I_IMAGECALLBACK makes the control ask the parent for the image, I_IMAGENONE shows
// none.
#define I_IMAGECALLBACK (-1)
#define I_IMAGENONE (-2)
// A pointer with all bits set, never a real string; in pszText it makes the control ask its parent
// for the text.
#define LPSTR_TEXTCALLBACKW ((LPWSTR)(LONG_PTR)-1)
#define LPSTR_TEXTCALLBACK LPSTR_TEXTCALLBACKW

typedef struct tagLVITEMW {
  UINT mask;
  int iItem;
  // 0 addresses the item itself, higher numbers its subitems in the report columns.
  int iSubItem;
  // Only the bits set in stateMask are read or written.
  UINT state;
  UINT stateMask;
  LPWSTR pszText;
  // Size in characters of pszText's buffer when the control copies text out.
  int cchTextMax;
  int iImage;
  LPARAM lParam;
  int iIndent;
  int iGroupId;
  UINT cColumns;
  UINT* puColumns;
} LVITEMW, *LPLVITEMW;
#define LVITEM LVITEMW
#define LPLVITEM LPLVITEMW
#define LV_ITEM LVITEMW

// LVCF_* bits go in LVCOLUMNW.mask.
#define LVCF_FMT 0x0001
#define LVCF_WIDTH 0x0002
#define LVCF_TEXT 0x0004
#define LVCF_SUBITEM 0x0008
#define LVCF_IMAGE 0x0010
#define LVCF_ORDER 0x0020

// Read as fmt & LVCFMT_JUSTIFYMASK, as with the header's HDF_* values.
#define LVCFMT_LEFT 0x0000
#define LVCFMT_RIGHT 0x0001
#define LVCFMT_CENTER 0x0002
#define LVCFMT_JUSTIFYMASK 0x0003
#define LVCFMT_IMAGE 0x0800
#define LVCFMT_BITMAP_ON_RIGHT 0x1000
#define LVCFMT_COL_HAS_IMAGES 0x8000

typedef struct tagLVCOLUMNW {
  UINT mask;
  int fmt;
  int cx;
  LPWSTR pszText;
  int cchTextMax;
  int iSubItem;
  int iImage;
  int iOrder;
} LVCOLUMNW, *LPLVCOLUMNW;
#define LVCOLUMN LVCOLUMNW
#define LPLVCOLUMN LPLVCOLUMNW
#define LV_COLUMN LVCOLUMNW

// With LVNI_ALL (0) the next item in index order is found; the other bits ask for a state or a
// direction.
#define LVNI_ALL 0x0000
#define LVNI_FOCUSED 0x0001
#define LVNI_SELECTED 0x0002
#define LVNI_CUT 0x0004
#define LVNI_DROPHILITED 0x0008
#define LVNI_ABOVE 0x0100
#define LVNI_BELOW 0x0200
#define LVNI_TOLEFT 0x0400
#define LVNI_TORIGHT 0x0800

// Codes the item-rectangle wrappers pass to the control in rect->left.
#define LVIR_BOUNDS 0
#define LVIR_ICON 1
#define LVIR_LABEL 2
#define LVIR_SELECTBOUNDS 3

#define LVHT_NOWHERE 0x0001
#define LVHT_ONITEMICON 0x0002
#define LVHT_ONITEMLABEL 0x0004
#define LVHT_ONITEMSTATEICON 0x0008
// The union of the three parts of an item, 0x0E.
#define LVHT_ONITEM (LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON)
#define LVHT_ABOVE 0x0008
#define LVHT_BELOW 0x0010
#define LVHT_TORIGHT 0x0020
#define LVHT_TOLEFT 0x0040

typedef struct tagLVHITTESTINFO {
  POINT pt;
  UINT flags;
  int iItem;
  int iSubItem;
  int iGroup;
} LVHITTESTINFO, *LPLVHITTESTINFO;

// Special widths for LVM_SETCOLUMNWIDTH in report view: -1 fits the contents, -2 the contents and
// the header text.
#define LVSCW_AUTOSIZE (-1)
#define LVSCW_AUTOSIZE_USEHEADER (-2)

// Bits of LVFINDINFOW.flags: psz is used with STRING or PARTIAL, lParam with PARAM.
#define LVFI_PARAM 0x0001
#define LVFI_STRING 0x0002
#define LVFI_PARTIAL 0x0008
#define LVFI_WRAP 0x0020

typedef struct tagLVFINDINFOW {
  UINT flags;
  LPCWSTR psz;
  LPARAM lParam;
  POINT pt;
  UINT vkDirection;
} LVFINDINFOW, *LPFINDINFOW;
#define LVFINDINFO LVFINDINFOW

// Comparison for LVM_SORTITEMS: it gets the lParam of two items and the caller's value and returns
// negative, zero or positive.
typedef int(CALLBACK* PFNLVCOMPARE)(LPARAM, LPARAM, LPARAM);

// List-view messages count up from 0x1000.
#define LVM_FIRST 0x1000
#define LVM_GETBKCOLOR (LVM_FIRST + 0)
#define LVM_SETBKCOLOR (LVM_FIRST + 1)
#define LVM_GETIMAGELIST (LVM_FIRST + 2)
#define LVM_SETIMAGELIST (LVM_FIRST + 3)
#define LVM_GETITEMCOUNT (LVM_FIRST + 4)
#define LVM_DELETEITEM (LVM_FIRST + 8)
#define LVM_DELETEALLITEMS (LVM_FIRST + 9)
#define LVM_GETNEXTITEM (LVM_FIRST + 12)
#define LVM_GETITEMRECT (LVM_FIRST + 14)
#define LVM_HITTEST (LVM_FIRST + 18)
#define LVM_ENSUREVISIBLE (LVM_FIRST + 19)
#define LVM_SCROLL (LVM_FIRST + 20)
#define LVM_REDRAWITEMS (LVM_FIRST + 21)
#define LVM_GETEDITCONTROL (LVM_FIRST + 24)
#define LVM_DELETECOLUMN (LVM_FIRST + 28)
#define LVM_GETCOLUMNWIDTH (LVM_FIRST + 29)
#define LVM_SETCOLUMNWIDTH (LVM_FIRST + 30)
#define LVM_GETHEADER (LVM_FIRST + 31)
#define LVM_GETTEXTCOLOR (LVM_FIRST + 35)
#define LVM_SETTEXTCOLOR (LVM_FIRST + 36)
#define LVM_GETTEXTBKCOLOR (LVM_FIRST + 37)
#define LVM_SETTEXTBKCOLOR (LVM_FIRST + 38)
#define LVM_GETTOPINDEX (LVM_FIRST + 39)
#define LVM_GETCOUNTPERPAGE (LVM_FIRST + 40)
#define LVM_UPDATE (LVM_FIRST + 42)
#define LVM_SETITEMSTATE (LVM_FIRST + 43)
#define LVM_GETITEMSTATE (LVM_FIRST + 44)
// Sets the number of items of an LVS_OWNERDATA list.
#define LVM_SETITEMCOUNT (LVM_FIRST + 47)
#define LVM_SORTITEMS (LVM_FIRST + 48)
#define LVM_GETSELECTEDCOUNT (LVM_FIRST + 50)
// wParam is a mask of the extended bits to change and lParam their new values.
#define LVM_SETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 54)
#define LVM_GETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 55)
#define LVM_GETSUBITEMRECT (LVM_FIRST + 56)
#define LVM_SUBITEMHITTEST (LVM_FIRST + 57)
#define LVM_GETSELECTIONMARK (LVM_FIRST + 66)
#define LVM_SETSELECTIONMARK (LVM_FIRST + 67)
#define LVM_GETITEMW (LVM_FIRST + 75)
#define LVM_SETITEMW (LVM_FIRST + 76)
#define LVM_INSERTITEMW (LVM_FIRST + 77)
#define LVM_FINDITEMW (LVM_FIRST + 83)
#define LVM_GETSTRINGWIDTHW (LVM_FIRST + 87)
#define LVM_GETCOLUMNW (LVM_FIRST + 95)
#define LVM_SETCOLUMNW (LVM_FIRST + 96)
#define LVM_INSERTCOLUMNW (LVM_FIRST + 97)
#define LVM_GETITEMTEXTW (LVM_FIRST + 115)
#define LVM_SETITEMTEXTW (LVM_FIRST + 116)
#define LVM_EDITLABELW (LVM_FIRST + 118)
#define LVM_CANCELEDITLABEL (LVM_FIRST + 179)
#define LVM_GETITEM LVM_GETITEMW
#define LVM_SETITEM LVM_SETITEMW
#define LVM_INSERTITEM LVM_INSERTITEMW
#define LVM_FINDITEM LVM_FINDITEMW
#define LVM_GETSTRINGWIDTH LVM_GETSTRINGWIDTHW
#define LVM_GETCOLUMN LVM_GETCOLUMNW
#define LVM_SETCOLUMN LVM_SETCOLUMNW
#define LVM_INSERTCOLUMN LVM_INSERTCOLUMNW
#define LVM_GETITEMTEXT LVM_GETITEMTEXTW
#define LVM_SETITEMTEXT LVM_SETITEMTEXTW
#define LVM_EDITLABEL LVM_EDITLABELW

// LVN_ITEMCHANGING comes before a change and LVN_ITEMCHANGED after; both carry NMLISTVIEW.
#define LVN_ITEMCHANGING (LVN_FIRST - 0)
#define LVN_ITEMCHANGED (LVN_FIRST - 1)
#define LVN_INSERTITEM (LVN_FIRST - 2)
#define LVN_DELETEITEM (LVN_FIRST - 3)
#define LVN_DELETEALLITEMS (LVN_FIRST - 4)
#define LVN_COLUMNCLICK (LVN_FIRST - 8)
#define LVN_ITEMACTIVATE (LVN_FIRST - 14)
#define LVN_KEYDOWN (LVN_FIRST - 55)
#define LVN_BEGINLABELEDITW (LVN_FIRST - 75)
#define LVN_ENDLABELEDITW (LVN_FIRST - 76)
#define LVN_BEGINLABELEDIT LVN_BEGINLABELEDITW
#define LVN_ENDLABELEDIT LVN_ENDLABELEDITW

// Bits of NMITEMACTIVATE.uKeyFlags, the modifier keys held at activation.
#define LVKF_ALT 0x0001
#define LVKF_CONTROL 0x0002
#define LVKF_SHIFT 0x0004

typedef struct tagNMLISTVIEW {
  NMHDR hdr;
  int iItem;
  int iSubItem;
  UINT uNewState;
  UINT uOldState;
  // LVIF_* bits saying what changed; with LVIF_STATE, uNewState and uOldState hold the LVIS_*
  // states after and before.
  UINT uChanged;
  POINT ptAction;
  LPARAM lParam;
} NMLISTVIEW, *LPNMLISTVIEW;
#define NM_LISTVIEW NMLISTVIEW

// Its leading fields match NMLISTVIEW one for one, so they can be read through either type;
// uKeyFlags follows them.
typedef struct tagNMITEMACTIVATE {
  NMHDR hdr;
  int iItem;
  int iSubItem;
  UINT uNewState;
  UINT uOldState;
  UINT uChanged;
  POINT ptAction;
  LPARAM lParam;
  UINT uKeyFlags;
} NMITEMACTIVATE, *LPNMITEMACTIVATE;

typedef struct tagLVDISPINFOW {
  NMHDR hdr;
  // item.mask names the fields the control wants the parent to fill.
  LVITEMW item;
} NMLVDISPINFOW, *LPNMLVDISPINFOW;
#define NMLVDISPINFO NMLVDISPINFOW
#define LV_DISPINFO NMLVDISPINFOW

#pragma pack(push, 1)
// Packed to one byte, so flags sits right after wVKey at sizeof(NMHDR) + 2 with no padding, and
// the record is sizeof(NMHDR) + 6 bytes.
typedef struct tagLVKEYDOWN {
  NMHDR hdr;
  WORD wVKey;
  UINT flags;
} NMLVKEYDOWN, *LPNMLVKEYDOWN;
#pragma pack(pop)

// Starts with NMCUSTOMDRAW, so a parent can read nmcd from any custom-draw notification and the
// list-view fields only when a list view sent it.
typedef struct tagNMLVCUSTOMDRAW {
  NMCUSTOMDRAW nmcd;
  // A handler may change these at the prepaint stage to recolour the item's text and its
  // background.
  COLORREF clrText;
  COLORREF clrTextBk;
  // The column being drawn, meaningful with CDDS_SUBITEM.
  int iSubItem;
  DWORD dwItemType;
  COLORREF clrFace;
  int iIconEffect;
  int iIconPhase;
  int iPartId;
  int iStateId;
  RECT rcText;
  UINT uAlign;
} NMLVCUSTOMDRAW, *LPNMLVCUSTOMDRAW;

// ---- Tab control
// ---------------------------------------------------------------------------------

#define TCS_TABS 0x0000
// TCS_TABS, TCS_SINGLELINE and TCS_RIGHTJUSTIFY are 0, the defaults, recognised by the absence of
// TCS_BUTTONS, TCS_MULTILINE and TCS_RAGGEDRIGHT.
#define TCS_SINGLELINE 0x0000
#define TCS_RIGHTJUSTIFY 0x0000
#define TCS_BOTTOM 0x0002
#define TCS_FORCEICONLEFT 0x0010
#define TCS_FORCELABELLEFT 0x0020
#define TCS_HOTTRACK 0x0040
#define TCS_BUTTONS 0x0100
#define TCS_MULTILINE 0x0200
#define TCS_FIXEDWIDTH 0x0400
#define TCS_RAGGEDRIGHT 0x0800
#define TCS_FOCUSONBUTTONDOWN 0x1000
#define TCS_OWNERDRAWFIXED 0x2000
#define TCS_TOOLTIPS 0x4000
#define TCS_FOCUSNEVER 0x8000

// TCIF_* bits go in TCITEMW.mask.
#define TCIF_TEXT 0x0001
#define TCIF_IMAGE 0x0002
#define TCIF_RTLREADING 0x0004
#define TCIF_PARAM 0x0008
#define TCIF_STATE 0x0010

#define TCIS_BUTTONPRESSED 0x0001
#define TCIS_HIGHLIGHTED 0x0002

typedef struct tagTCITEMW {
  UINT mask;
  DWORD dwState;
  // Only the TCIS_* bits set here are read or written in dwState.
  DWORD dwStateMask;
  LPWSTR pszText;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
} TCITEMW, *LPTCITEMW;
#define TCITEM TCITEMW
#define LPTCITEM LPTCITEMW
#define TC_ITEM TCITEMW

#define TCHT_NOWHERE 0x0001
#define TCHT_ONITEMICON 0x0002
#define TCHT_ONITEMLABEL 0x0004
// The union of the icon and label parts, 0x6.
#define TCHT_ONITEM (TCHT_ONITEMICON | TCHT_ONITEMLABEL)

typedef struct tagTCHITTESTINFO {
  POINT pt;
  UINT flags;
} TCHITTESTINFO, *LPTCHITTESTINFO;
#define TC_HITTESTINFO TCHITTESTINFO

#define TCM_FIRST 0x1300
#define TCM_GETIMAGELIST (TCM_FIRST + 2)
#define TCM_SETIMAGELIST (TCM_FIRST + 3)
#define TCM_GETITEMCOUNT (TCM_FIRST + 4)
#define TCM_DELETEITEM (TCM_FIRST + 8)
#define TCM_DELETEALLITEMS (TCM_FIRST + 9)
#define TCM_GETITEMRECT (TCM_FIRST + 10)
// The selected tab's index, or -1 when none is selected.
#define TCM_GETCURSEL (TCM_FIRST + 11)
#define TCM_SETCURSEL (TCM_FIRST + 12)
#define TCM_HITTEST (TCM_FIRST + 13)
#define TCM_ADJUSTRECT (TCM_FIRST + 40)
#define TCM_SETITEMSIZE (TCM_FIRST + 41)
#define TCM_GETROWCOUNT (TCM_FIRST + 44)
#define TCM_GETCURFOCUS (TCM_FIRST + 47)
#define TCM_SETCURFOCUS (TCM_FIRST + 48)
#define TCM_GETITEMW (TCM_FIRST + 60)
#define TCM_SETITEMW (TCM_FIRST + 61)
#define TCM_INSERTITEMW (TCM_FIRST + 62)
#define TCM_GETITEM TCM_GETITEMW
#define TCM_SETITEM TCM_SETITEMW
#define TCM_INSERTITEM TCM_INSERTITEMW

// TCN_SELCHANGING comes before the selection moves and TCN_SELCHANGE after; TCN_KEYDOWN carries
// NMTCKEYDOWN.
#define TCN_KEYDOWN (TCN_FIRST - 0)
#define TCN_SELCHANGE (TCN_FIRST - 1)
#define TCN_SELCHANGING (TCN_FIRST - 2)

#pragma pack(push, 1)
// Packed to one byte like NMLVKEYDOWN, so flags follows wVKey with no padding.
typedef struct tagTCKEYDOWN {
  NMHDR hdr;
  WORD wVKey;
  UINT flags;
} NMTCKEYDOWN;
#pragma pack(pop)

// ---- Up-down control
// -----------------------------------------------------------------------------

#define UD_MAXVAL 0x7fff
// Range limits for the 16-bit messages, -32767 to 32767.
#define UD_MINVAL (-UD_MAXVAL)

#define UDS_WRAP 0x0001
// The control writes its position as text into its buddy window.
#define UDS_SETBUDDYINT 0x0002
#define UDS_ALIGNRIGHT 0x0004
#define UDS_ALIGNLEFT 0x0008
#define UDS_AUTOBUDDY 0x0010
#define UDS_ARROWKEYS 0x0020
#define UDS_HORZ 0x0040
// The buddy text has no thousands separator.
#define UDS_NOTHOUSANDS 0x0080
#define UDS_HOTTRACK 0x0100

// After nSec seconds of holding an arrow, each step moves by nInc; an array of these, ordered by
// nSec, goes to UDM_SETACCEL.
typedef struct _UDACCEL {
  UINT nSec;
  UINT nInc;
} UDACCEL, *LPUDACCEL;

// UDM_SETRANGE packs both limits into 16-bit halves of lParam, hence the UD_* limits; the 32-bit
// forms from +111 to +114 take whole ints.
#define UDM_SETRANGE (WM_USER + 101)
#define UDM_GETRANGE (WM_USER + 102)
#define UDM_SETPOS (WM_USER + 103)
#define UDM_GETPOS (WM_USER + 104)
#define UDM_SETBUDDY (WM_USER + 105)
#define UDM_GETBUDDY (WM_USER + 106)
#define UDM_SETACCEL (WM_USER + 107)
#define UDM_GETACCEL (WM_USER + 108)
#define UDM_SETBASE (WM_USER + 109)
#define UDM_GETBASE (WM_USER + 110)
#define UDM_SETRANGE32 (WM_USER + 111)
#define UDM_GETRANGE32 (WM_USER + 112)
#define UDM_SETPOS32 (WM_USER + 113)
#define UDM_GETPOS32 (WM_USER + 114)

// Sent before the position changes; a nonzero reply keeps the old position.
#define UDN_DELTAPOS (UDN_FIRST - 1)

typedef struct _NM_UPDOWN {
  NMHDR hdr;
  int iPos;
  // iPos is the position before the step and iDelta the proposed change.
  int iDelta;
} NMUPDOWN, *LPNMUPDOWN;
#define NM_UPDOWN NMUPDOWN

// ---- Extended combo box
// ----------------------------------------------------------------------------

#define CBEIF_TEXT 0x00000001
// CBEIF_* bits go in COMBOBOXEXITEMW.mask.
#define CBEIF_IMAGE 0x00000002
#define CBEIF_SELECTEDIMAGE 0x00000004
#define CBEIF_OVERLAY 0x00000008
#define CBEIF_INDENT 0x00000010
#define CBEIF_LPARAM 0x00000020
// In a reply for display information, the control keeps the supplied data and stops asking for it.
#define CBEIF_DI_SETITEM 0x10000000

typedef struct tagCOMBOBOXEXITEMW {
  UINT mask;
  // The item's index; -1 on insert appends at the end.
  INT_PTR iItem;
  LPWSTR pszText;
  int cchTextMax;
  int iImage;
  int iSelectedImage;
  int iOverlay;
  int iIndent;
  LPARAM lParam;
} COMBOBOXEXITEMW, *PCOMBOBOXEXITEMW;
typedef const COMBOBOXEXITEMW* PCCOMBOEXITEMW;
#define COMBOBOXEXITEM COMBOBOXEXITEMW
#define PCOMBOBOXEXITEM PCOMBOBOXEXITEMW
#define PCCOMBOBOXEXITEM PCCOMBOEXITEMW

#define CBES_EX_NOEDITIMAGE 0x00000001
#define CBES_EX_NOEDITIMAGEINDENT 0x00000002
#define CBES_EX_PATHWORDBREAKPROC 0x00000004
#define CBES_EX_NOSIZELIMIT 0x00000008
#define CBES_EX_CASESENSITIVE 0x00000010

#define CBEM_SETIMAGELIST (WM_USER + 2)
#define CBEM_GETIMAGELIST (WM_USER + 3)
// Deleting uses the plain combo-box message, with the index in wParam.
#define CBEM_DELETEITEM CB_DELETESTRING
#define CBEM_GETCOMBOCONTROL (WM_USER + 6)
#define CBEM_GETEDITCONTROL (WM_USER + 7)
#define CBEM_SETEXSTYLE (WM_USER + 8)
// Two names for one message, WM_USER + 9.
#define CBEM_GETEXSTYLE (WM_USER + 9)
#define CBEM_GETEXTENDEDSTYLE (WM_USER + 9)
#define CBEM_HASEDITCHANGED (WM_USER + 10)
#define CBEM_INSERTITEMW (WM_USER + 11)
#define CBEM_SETITEMW (WM_USER + 12)
#define CBEM_GETITEMW (WM_USER + 13)
#define CBEM_SETEXTENDEDSTYLE (WM_USER + 14)
#define CBEM_INSERTITEM CBEM_INSERTITEMW
#define CBEM_SETITEM CBEM_SETITEMW
#define CBEM_GETITEM CBEM_GETITEMW

// Sent after an item is inserted or deleted, -801 and -802, with the item in NMCOMBOBOXEXW.ceItem.
#define CBEN_INSERTITEM (CBEN_FIRST - 1)
#define CBEN_DELETEITEM (CBEN_FIRST - 2)

typedef struct {
  NMHDR hdr;
  COMBOBOXEXITEMW ceItem;
} NMCOMBOBOXEXW, *PNMCOMBOBOXEXW;
#define NMCOMBOBOXEX NMCOMBOBOXEXW

// ---- Functions
// ---------------------------------------------------------------------------------------

extern "C" {

// Registers the control classes that `icc->dwICC` names (again after a desktop reset).
// FALSE for a null record or a wrong dwSize.
BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX* icc);
void WINAPI InitCommonControls(void);

// Image lists: `cx` x `cy` images, growing by `grow` when full. Handles are checked: a
// handle that is not a live image list makes a call fail (FALSE, -1 or null).
HIMAGELIST WINAPI ImageList_Create(int cx, int cy, UINT flags, int initial, int grow);
BOOL WINAPI ImageList_Destroy(HIMAGELIST himl);
int WINAPI ImageList_GetImageCount(HIMAGELIST himl);
// Sets the number of images, growing or shrinking the list.
BOOL WINAPI ImageList_SetImageCount(HIMAGELIST himl, UINT count);
// Adds the images of `image` (its width cut into cx-wide pieces; at least one); with a
// mask bitmap and ILC_MASK, white mask pixels are transparent. Returns the first new index
// or -1.
int WINAPI ImageList_Add(HIMAGELIST himl, HBITMAP image, HBITMAP mask);
// As ImageList_Add, pixels of colour `maskColor` being transparent.
int WINAPI ImageList_AddMasked(HIMAGELIST himl, HBITMAP image, COLORREF maskColor);
BOOL WINAPI ImageList_Replace(HIMAGELIST himl, int index, HBITMAP image, HBITMAP mask);
// Removes image `index`, or every image for -1.
BOOL WINAPI ImageList_Remove(HIMAGELIST himl, int index);
BOOL WINAPI ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy);
BOOL WINAPI ImageList_SetIconSize(HIMAGELIST himl, int cx, int cy);
// Returns the previous colour; CLR_NONE draws images over whatever lies beneath.
COLORREF WINAPI ImageList_SetBkColor(HIMAGELIST himl, COLORREF color);
COLORREF WINAPI ImageList_GetBkColor(HIMAGELIST himl);
// Draws image `index` with its top-left corner at (x, y).
BOOL WINAPI ImageList_Draw(HIMAGELIST himl, int index, HDC dc, int x, int y, UINT style);
// As ImageList_Draw, with dx and dy the part to draw, 0 for the whole image, and bk and fg colours
// that also take CLR_NONE or CLR_DEFAULT.
BOOL WINAPI ImageList_DrawEx(HIMAGELIST himl, int index, HDC dc, int x, int y, int dx, int dy,
                             COLORREF bk, COLORREF fg, UINT style);

}  // extern "C"

#define ImageList_RemoveAll(himl) ImageList_Remove(himl, -1)

// ---- Message wrappers
// ------------------------------------------------------------------------------

inline int ListView_GetItemCount(HWND hwnd) {
  // Each wrapper sends one message and casts the LRESULT to the type it returns; those that
  // prepare their argument say so.
  return (int)SendMessageW(hwnd, LVM_GETITEMCOUNT, 0, 0);
}
inline int ListView_InsertItem(HWND hwnd, const LVITEMW* item) {
  // Returns the new item's index or -1; iItem is only the position asked for.
  return (int)SendMessageW(hwnd, LVM_INSERTITEMW, 0, (LPARAM)item);
}
inline BOOL ListView_DeleteItem(HWND hwnd, int item) {
  return (BOOL)SendMessageW(hwnd, LVM_DELETEITEM, (WPARAM)item, 0);
}
inline BOOL ListView_DeleteAllItems(HWND hwnd) {
  return (BOOL)SendMessageW(hwnd, LVM_DELETEALLITEMS, 0, 0);
}
inline int ListView_InsertColumn(HWND hwnd, int column, const LVCOLUMNW* info) {
  return (int)SendMessageW(hwnd, LVM_INSERTCOLUMNW, (WPARAM)column, (LPARAM)info);
}
inline BOOL ListView_SetColumnWidth(HWND hwnd, int column, int cx) {
  // MAKELPARAM keeps the low 16 bits of cx, so LVSCW_AUTOSIZE (-1) travels as 0xFFFF and means -1
  // only when read as a signed 16-bit value.
  return (BOOL)SendMessageW(hwnd, LVM_SETCOLUMNWIDTH, (WPARAM)column, MAKELPARAM(cx, 0));
}
inline int ListView_GetColumnWidth(HWND hwnd, int column) {
  return (int)SendMessageW(hwnd, LVM_GETCOLUMNWIDTH, (WPARAM)column, 0);
}
// The header child of the list view, used in report view.
inline HWND ListView_GetHeader(HWND hwnd) {
  return (HWND)SendMessageW(hwnd, LVM_GETHEADER, 0, 0);
}
inline int ListView_HitTest(HWND hwnd, LVHITTESTINFO* info) {
  return (int)SendMessageW(hwnd, LVM_HITTEST, 0, (LPARAM)info);
}
inline int ListView_SubItemHitTest(HWND hwnd, LVHITTESTINFO* info) {
  return (int)SendMessageW(hwnd, LVM_SUBITEMHITTEST, 0, (LPARAM)info);
}
inline BOOL ListView_EnsureVisible(HWND hwnd, int item, BOOL partialOk) {
  // partialOk goes in the low word; nonzero lets a partly visible item count as visible.
  return (BOOL)SendMessageW(hwnd, LVM_ENSUREVISIBLE, (WPARAM)item, MAKELPARAM(partialOk, 0));
}
inline int ListView_GetTopIndex(HWND hwnd) {
  return (int)SendMessageW(hwnd, LVM_GETTOPINDEX, 0, 0);
}
inline int ListView_GetCountPerPage(HWND hwnd) {
  return (int)SendMessageW(hwnd, LVM_GETCOUNTPERPAGE, 0, 0);
}
inline DWORD ListView_SetExtendedListViewStyle(HWND hwnd, DWORD exStyle) {
  // wParam 0 makes exStyle the whole new set of extended bits rather than changing only some.
  return (DWORD)SendMessageW(hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, (LPARAM)exStyle);
}
inline DWORD ListView_GetExtendedListViewStyle(HWND hwnd) {
  return (DWORD)SendMessageW(hwnd, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
}
inline UINT ListView_GetItemState(HWND hwnd, int item, UINT mask) {
  // Returns only the state bits that mask selects.
  return (UINT)SendMessageW(hwnd, LVM_GETITEMSTATE, (WPARAM)item, (LPARAM)mask);
}
inline int ListView_GetNextItem(HWND hwnd, int start, UINT flags) {
  // MAKELPARAM keeps the low 16 bits of flags, room for every LVNI_* value, the largest being
  // 0x0800; start -1 begins before the first item.
  return (int)SendMessageW(hwnd, LVM_GETNEXTITEM, (WPARAM)start, MAKELPARAM(flags, 0));
}
inline UINT ListView_GetSelectedCount(HWND hwnd) {
  return (UINT)SendMessageW(hwnd, LVM_GETSELECTEDCOUNT, 0, 0);
}
// `code` is one of LVIR_*.
inline BOOL ListView_GetItemRect(HWND hwnd, int item, RECT* rect, int code) {
  // The control reads the LVIR_* code from rect->left and writes the result over the whole
  // rectangle; with a null rect no code is set and the message is still sent.
  if (rect != nullptr) rect->left = code;
  return (BOOL)SendMessageW(hwnd, LVM_GETITEMRECT, (WPARAM)item, (LPARAM)rect);
}
inline BOOL ListView_GetSubItemRect(HWND hwnd, int item, int subItem, int code, RECT* rect) {
  if (rect != nullptr) {
    // top carries the subitem and left the LVIR_* code into the control, which overwrites both
    // with the result.
    rect->top = subItem;
    rect->left = code;
  }
  return (BOOL)SendMessageW(hwnd, LVM_GETSUBITEMRECT, (WPARAM)item, (LPARAM)rect);
}

inline int Header_GetItemCount(HWND hwnd) {
  return (int)SendMessageW(hwnd, HDM_GETITEMCOUNT, 0, 0);
}
inline BOOL Header_GetItemRect(HWND hwnd, int item, RECT* rect) {
  // Writes the item's rectangle in header client coordinates.
  return (BOOL)SendMessageW(hwnd, HDM_GETITEMRECT, (WPARAM)item, (LPARAM)rect);
}

inline int TabCtrl_GetItemCount(HWND hwnd) {
  return (int)SendMessageW(hwnd, TCM_GETITEMCOUNT, 0, 0);
}
inline int TabCtrl_InsertItem(HWND hwnd, int index, const TCITEMW* item) {
  return (int)SendMessageW(hwnd, TCM_INSERTITEMW, (WPARAM)index, (LPARAM)item);
}
inline int TabCtrl_GetCurSel(HWND hwnd) {
  return (int)SendMessageW(hwnd, TCM_GETCURSEL, 0, 0);
}
inline int TabCtrl_SetCurSel(HWND hwnd, int index) {
  // Returns the previous selection, or -1.
  return (int)SendMessageW(hwnd, TCM_SETCURSEL, (WPARAM)index, 0);
}
inline int TabCtrl_GetCurFocus(HWND hwnd) {
  // The tab with the focus, which may differ from the selected one.
  return (int)SendMessageW(hwnd, TCM_GETCURFOCUS, 0, 0);
}
inline BOOL TabCtrl_GetItemRect(HWND hwnd, int index, RECT* rect) {
  return (BOOL)SendMessageW(hwnd, TCM_GETITEMRECT, (WPARAM)index, (LPARAM)rect);
}
inline void TabCtrl_AdjustRect(HWND hwnd, BOOL larger, RECT* rect) {
  // With larger TRUE, rect turns from a display area into the window area that holds it; FALSE
  // goes the other way, and the result is written back into rect.
  SendMessageW(hwnd, TCM_ADJUSTRECT, (WPARAM)larger, (LPARAM)rect);
}
