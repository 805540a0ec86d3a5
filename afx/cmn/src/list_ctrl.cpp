/*
 * Wraps a SysListView32 window. Nearly every method fills an LVITEM, LVCOLUMN or hit-test
 * structure, or packs its arguments into wParam and lParam, then sends one LVM_ message and casts
 * the LRESULT back. Convenience overloads build the structure and forward to the pointer form, so
 * the structure form is the one that talks to the control. Image lists and the header come back as
 * objects found by their handle, and the selection walk encodes item indexes as POSITION values.
 */
#include "afx/cmn/list_ctrl.h"

#include "register_classes.h"

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

CListCtrl::CListCtrl() = default;

CListCtrl::~CListCtrl() = default;

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  afx::cmn::RegisterClasses(ICC_LISTVIEW_CLASSES);
  return CWnd::Create(WC_LISTVIEWW, nullptr, style, rect, parent, id);
}

// ---- Columns ----

int CListCtrl::InsertColumn(int column, const LVCOLUMN* info) {
  return static_cast<int>(
      SendMessage(LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(info)));
}

// Heading and format are always sent; width and sub-item are sent only when they are not -1, by
// adding their mask bits. For example, InsertColumn(0, L"Name", LVCFMT_LEFT, 120) sends mask
// LVCF_TEXT|LVCF_FMT|LVCF_WIDTH with cx 120.
int CListCtrl::InsertColumn(int column, LPCWSTR heading, int format, int width, int subItem) {
  LVCOLUMN info{};
  info.mask = LVCF_TEXT | LVCF_FMT;
  // The cast only matches the non-const field of LVCOLUMN; the heading is passed for the control
  // to read.
  info.pszText = const_cast<LPWSTR>(heading);
  info.fmt = format;
  if (width != -1) {
    info.mask |= LVCF_WIDTH;
    info.cx = width;
  }
  if (subItem != -1) {
    info.mask |= LVCF_SUBITEM;
    info.iSubItem = subItem;
  }
  return InsertColumn(column, &info);
}

BOOL CListCtrl::DeleteColumn(int column) {
  return static_cast<BOOL>(SendMessage(LVM_DELETECOLUMN, static_cast<WPARAM>(column)));
}

BOOL CListCtrl::GetColumn(int column, LVCOLUMN* info) const {
  return static_cast<BOOL>(
      SendMessage(LVM_GETCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(info)));
}

BOOL CListCtrl::SetColumn(int column, const LVCOLUMN* info) {
  return static_cast<BOOL>(
      SendMessage(LVM_SETCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(info)));
}

int CListCtrl::GetColumnWidth(int column) const {
  return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column)));
}

BOOL CListCtrl::SetColumnWidth(int column, int cx) {
  // The width travels in the low word of lParam.
  return static_cast<BOOL>(
      SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), MAKELPARAM(cx, 0)));
}

// The header belongs to the list view; an object bound to it is used when there is one,
// else this object's own wrapper, which never destroys the window.
CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
  HWND header = reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER));
  if (header == nullptr) return nullptr;
  if (CWnd* bound = CWnd::FromHandlePermanent(header)) {
    if (auto* control = dynamic_cast<CHeaderCtrl*>(bound)) return control;
  }
  // Created once on first need; the member is mutable so this const getter can keep it, and it is
  // repointed on each call.
  if (!m_header) m_header = std::make_unique<CHeaderCtrl>();
  m_header->m_hWnd = header;
  return m_header.get();
}

// ---- Items ----

int CListCtrl::GetItemCount() const {
  return static_cast<int>(SendMessage(LVM_GETITEMCOUNT));
}

int CListCtrl::InsertItem(const LVITEM* item) {
  return static_cast<int>(SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(item)));
}

int CListCtrl::InsertItem(int index, LPCWSTR text) {
  // Only LVIF_TEXT is in the mask, so the zero state, image and param passed along are not
  // applied.
  return InsertItem(LVIF_TEXT, index, text, 0, 0, 0, 0);
}

int CListCtrl::InsertItem(int index, LPCWSTR text, int image) {
  return InsertItem(LVIF_TEXT | LVIF_IMAGE, index, text, 0, 0, image, 0);
}

int CListCtrl::InsertItem(UINT mask, int index, LPCWSTR text, UINT state, UINT stateMask, int image,
                          LPARAM lParam) {
  // Zero-filled so that iSubItem is 0, since an insertion makes a whole item, and so that fields
  // outside the mask carry no stray values.
  LVITEM item{};
  item.mask = mask;
  item.iItem = index;
  item.pszText = const_cast<LPWSTR>(text);
  item.state = state;
  item.stateMask = stateMask;
  item.iImage = image;
  item.lParam = lParam;
  return InsertItem(&item);
}

BOOL CListCtrl::DeleteItem(int index) {
  return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(index)));
}

BOOL CListCtrl::DeleteAllItems() {
  return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS));
}

BOOL CListCtrl::GetItem(LVITEM* item) const {
  return static_cast<BOOL>(SendMessage(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(item)));
}

BOOL CListCtrl::SetItem(const LVITEM* item) {
  return static_cast<BOOL>(SendMessage(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(item)));
}

BOOL CListCtrl::SetItem(int index, int subItem, UINT mask, LPCWSTR text, int image, UINT state,
                        UINT stateMask, LPARAM lParam) {
  LVITEM item{};
  item.mask = mask;
  item.iItem = index;
  item.iSubItem = subItem;
  item.pszText = const_cast<LPWSTR>(text);
  item.iImage = image;
  item.state = state;
  item.stateMask = stateMask;
  item.lParam = lParam;
  return SetItem(&item);
}

// Asks with a growing buffer until the whole text fits.
CString CListCtrl::GetItemText(int index, int subItem) const {
  // Most cells fit the first buffer, on the stack: the text is then made once, at its size.
  constexpr int kFirstCapacity = 256;
  WCHAR first[kFirstCapacity] = {};
  // The call returns the number of characters copied, which is at most the capacity minus one for
  // the terminator.
  const int shortLength = GetItemText(index, subItem, first, kFirstCapacity);
  // A result below 255 proves the text was not cut off; exactly 255 may mean truncation, so the
  // slow path asks again. For example, a 300-character cell returns 255 here, then 300 from a
  // 512-character buffer.
  if (shortLength >= 0 && shortLength < kFirstCapacity - 1) {
    return CString(std::u16string_view(first, static_cast<size_t>(shortLength)));
  }
  CString text;
  // The capacity doubles from 512 (512, 1024, 2048 and so on), and each attempt refills the whole
  // buffer.
  for (int capacity = 2 * kFirstCapacity;; capacity *= 2) {
    const int length = GetItemText(index, subItem, text.GetBufferSetLength(capacity), capacity);
    // Stops once the text clearly fit or the buffer has reached 2^24 characters; in the second
    // case the text kept is whatever the control copied.
    if (length < capacity - 1 || capacity >= (1 << 24)) {
      // Passing the returned length sets the string's length and drops the unused tail of the
      // buffer.
      text.ReleaseBuffer(length);
      return text;
    }
  }
}

int CListCtrl::GetItemText(int index, int subItem, LPWSTR text, int length) const {
  // Only iSubItem, pszText and cchTextMax are read by this message; the item index travels in
  // wParam.
  LVITEM item{};
  item.iSubItem = subItem;
  item.pszText = text;
  item.cchTextMax = length;
  return static_cast<int>(
      SendMessage(LVM_GETITEMTEXTW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
}

BOOL CListCtrl::SetItemText(int index, int subItem, LPCWSTR text) {
  LVITEM item{};
  item.iSubItem = subItem;
  item.pszText = const_cast<LPWSTR>(text);
  return static_cast<BOOL>(
      SendMessage(LVM_SETITEMTEXTW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
}

DWORD_PTR CListCtrl::GetItemData(int index) const {
  // Only LVIF_PARAM is requested, for sub-item 0, and the result is read back from the structure
  // after the query.
  LVITEM item{};
  item.mask = LVIF_PARAM;
  item.iItem = index;
  GetItem(&item);
  return static_cast<DWORD_PTR>(item.lParam);
}

BOOL CListCtrl::SetItemData(int index, DWORD_PTR data) {
  // Sub-item 0, null text, and zero image, state and state mask are not applied, because only
  // LVIF_PARAM is in the mask.
  return SetItem(index, 0, LVIF_PARAM, nullptr, 0, 0, 0, static_cast<LPARAM>(data));
}

UINT CListCtrl::GetItemState(int index, UINT mask) const {
  return static_cast<UINT>(
      SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(index), static_cast<LPARAM>(mask)));
}

BOOL CListCtrl::SetItemState(int index, LVITEM* item) {
  return static_cast<BOOL>(
      SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

// Only state and stateMask are set, and the control changes just the bits in the mask; for
// example, state LVIS_SELECTED with mask LVIS_SELECTED|LVIS_FOCUSED selects the item and removes
// its focus.
BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask) {
  LVITEM item{};
  item.state = state;
  item.stateMask = mask;
  return SetItemState(index, &item);
}

int CListCtrl::FindItem(LVFINDINFO* find, int start) const {
  // The start index goes in wParam; the default of -1 searches from the first item.
  return static_cast<int>(
      SendMessage(LVM_FINDITEMW, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(find)));
}

BOOL CListCtrl::SortItems(PFNLVCOMPARE compare, DWORD_PTR data) {
  // LVM_SORTITEMS takes the caller's data in wParam and the compare function in lParam, the
  // reverse of this method's parameter order.
  return static_cast<BOOL>(SendMessage(LVM_SORTITEMS, data, reinterpret_cast<LPARAM>(compare)));
}

// ---- Selection ----

int CListCtrl::GetNextItem(int index, int flags) const {
  // An index of -1 starts the search before the first item; the flags travel in the low word of
  // lParam.
  return static_cast<int>(
      SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(index), MAKELPARAM(flags, 0)));
}

UINT CListCtrl::GetSelectedCount() const {
  return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT));
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const {
  const int first = GetNextItem(-1, LVNI_SELECTED);
  // No selection gives -1, which becomes position 0, a null POSITION, so a caller's loop ends at
  // once.
  return reinterpret_cast<POSITION>(static_cast<INT_PTR>(first + 1));
}

int CListCtrl::GetNextSelectedItem(POSITION& position) const {
  // For example, with items 2 and 5 selected the first position is 3; the first call returns 2 and
  // sets the position to 6, and the next returns 5 and sets it to 0.
  const int item = static_cast<int>(reinterpret_cast<INT_PTR>(position)) - 1;
  // The following selected item is looked up before returning, so the position points one past the
  // next index to hand out.
  const int next = GetNextItem(item, LVNI_SELECTED);
  position = reinterpret_cast<POSITION>(static_cast<INT_PTR>(next + 1));
  return item;
}

// ---- Geometry and scrolling ----

BOOL CListCtrl::GetItemRect(int index, LPRECT rect, UINT code) const {
  if (rect == nullptr) return FALSE;
  // LVM_GETITEMRECT reads which part of the item to measure, an LVIR_ code, from rect->left, so
  // the code is stored there before sending.
  rect->left = static_cast<LONG>(code);
  return static_cast<BOOL>(
      SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}

BOOL CListCtrl::GetSubItemRect(int index, int subItem, int area, CRect& rect) const {
  // LVM_GETSUBITEMRECT reads the sub-item from top and the area code from left of the same
  // rectangle it then fills.
  rect.top = subItem;
  rect.left = area;
  return static_cast<BOOL>(SendMessage(LVM_GETSUBITEMRECT, static_cast<WPARAM>(index),
                                       reinterpret_cast<LPARAM>(static_cast<RECT*>(&rect))));
}

int CListCtrl::HitTest(LVHITTESTINFO* info) const {
  return static_cast<int>(SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
}

int CListCtrl::HitTest(CPoint point, UINT* flags) const {
  // Zero-filled so that only the point is passed in; the flags the control writes back are copied
  // out when the caller asks for them.
  LVHITTESTINFO info{};
  info.pt = point;
  const int item = HitTest(&info);
  if (flags != nullptr) *flags = info.flags;
  return item;
}

int CListCtrl::SubItemHitTest(LPLVHITTESTINFO info) {
  return static_cast<int>(SendMessage(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(info)));
}

BOOL CListCtrl::EnsureVisible(int index, BOOL partialOk) {
  return static_cast<BOOL>(
      SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), MAKELPARAM(partialOk, 0)));
}

BOOL CListCtrl::Scroll(CSize size) {
  return static_cast<BOOL>(SendMessage(LVM_SCROLL, static_cast<WPARAM>(size.cx), size.cy));
}

int CListCtrl::GetStringWidth(LPCWSTR text) const {
  return static_cast<int>(SendMessage(LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text)));
}

// ---- Looks ----

DWORD CListCtrl::GetExtendedStyle() const {
  return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE));
}

DWORD CListCtrl::SetExtendedStyle(DWORD exStyle) {
  return static_cast<DWORD>(
      SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(exStyle)));
}

CImageList* CListCtrl::GetImageList(int which) const {
  // The list comes back as found by handle: the owning CImageList, or a shared wrapper that never
  // destroys it.
  return CImageList::FromHandle(
      reinterpret_cast<HIMAGELIST>(SendMessage(LVM_GETIMAGELIST, static_cast<WPARAM>(which))));
}

CImageList* CListCtrl::SetImageList(CImageList* list, int which) {
  const LPARAM handle = reinterpret_cast<LPARAM>(list != nullptr ? list->GetSafeHandle() : nullptr);
  // The previous list is returned the same way as in GetImageList, so the caller never owns the
  // returned object.
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(
      SendMessage(LVM_SETIMAGELIST, static_cast<WPARAM>(which), handle)));
}

COLORREF CListCtrl::GetBkColor() const {
  return static_cast<COLORREF>(SendMessage(LVM_GETBKCOLOR));
}

BOOL CListCtrl::SetBkColor(COLORREF color) {
  return static_cast<BOOL>(SendMessage(LVM_SETBKCOLOR, 0, color));
}

COLORREF CListCtrl::GetTextColor() const {
  return static_cast<COLORREF>(SendMessage(LVM_GETTEXTCOLOR));
}

BOOL CListCtrl::SetTextColor(COLORREF color) {
  return static_cast<BOOL>(SendMessage(LVM_SETTEXTCOLOR, 0, color));
}
