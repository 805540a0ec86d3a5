/*
 * Keeps two maps that live as long as the module: one from each handle to the CImageList that owns
 * it, and one holding wrappers for handles that no object owns. Attach, and through it Create,
 * enters an object in the owner map and takes the handle over from any wrapper. Detach and
 * DeleteImageList remove that entry, and only an owner destroys its list. FromHandle looks in the
 * owner map first and makes a wrapper only when no owner is found.
 */
#include "afx/cmn/image_list.h"

#include <map>
#include <memory>

IMPLEMENT_DYNAMIC(CImageList, CObject)

namespace {

// The objects that own image lists, by handle. Static CImageList objects may be destroyed
// after every other static of the module, so the map is never destroyed.
std::map<HIMAGELIST, CImageList*>& Owners() {
  static auto* owners = new std::map<HIMAGELIST, CImageList*>;
  return *owners;
}

// Wrappers of lists no object owns; they never destroy their list and live as long as the
// module.
struct Wrappers {
  std::map<HIMAGELIST, std::unique_ptr<CImageList>> byHandle;
};

Wrappers& Unowned() {
  static auto* wrappers = new Wrappers;
  return *wrappers;
}

}  // namespace

CImageList::~CImageList() {
  DeleteImageList();
}

CImageList* PASCAL CImageList::FromHandle(HIMAGELIST list) {
  if (list == nullptr) return nullptr;
  // Owners win, so a list that an object owns is never given a wrapper here.
  const auto owner = Owners().find(list);
  if (owner != Owners().end()) return owner->second;
  // operator[] inserts an empty slot on the first lookup, and that slot is filled with a wrapper
  // that is kept until the module ends.
  std::unique_ptr<CImageList>& wrapper = Unowned().byHandle[list];
  if (!wrapper) {
    wrapper = std::make_unique<CImageList>();
    wrapper->m_hImageList = list;
  }
  return wrapper.get();
}

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow) {
  if (m_hImageList != nullptr) return FALSE;
  // A failed ImageList_Create yields null, which Attach rejects, so the object stays empty.
  return Attach(ImageList_Create(cx, cy, flags, initial, grow));
}

BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF maskColor) {
  CBitmap bitmap;
  // The bitmap is local and goes away when Create returns, after Add has copied its images into
  // the list.
  if (m_hImageList != nullptr || !bitmap.LoadBitmap(bitmapId)) return FALSE;
  BITMAP info{};
  bitmap.GetBitmap(&info);
  // The image height is the bitmap's height, and the number of images follows from its width
  // divided by cx; for example, a 160x16 strip with cx 16 gives ten 16x16 images.
  if (!Create(cx, info.bmHeight, ILC_COLOR32 | ILC_MASK, 0, grow)) return FALSE;
  if (Add(&bitmap, maskColor) >= 0) return TRUE;
  // On a failed add the new list is destroyed, so the object is left without a list, as it was
  // before the call.
  DeleteImageList();
  return FALSE;
}

BOOL CImageList::Attach(HIMAGELIST list) {
  // Refuses a null handle, a second list, and a handle that another object already owns.
  if (list == nullptr || m_hImageList != nullptr || Owners().count(list) != 0) return FALSE;
  const auto wrapper = Unowned().byHandle.find(list);
  // A wrapper handed out earlier for this handle is emptied and dropped, so that from here on the
  // owner map alone stands for the list.
  if (wrapper != Unowned().byHandle.end()) {
    wrapper->second->m_hImageList = nullptr;
    Unowned().byHandle.erase(wrapper);
  }
  Owners()[list] = this;
  m_hImageList = list;
  return TRUE;
}

HIMAGELIST CImageList::Detach() {
  HIMAGELIST list = m_hImageList;
  if (list != nullptr) {
    const auto owner = Owners().find(list);
    // Only this object's own entry is removed; a wrapper is never in the map, so detaching it
    // changes nothing there.
    if (owner != Owners().end() && owner->second == this) Owners().erase(owner);
  }
  m_hImageList = nullptr;
  return list;
}

BOOL CImageList::DeleteImageList() {
  if (m_hImageList == nullptr) return FALSE;
  const auto owner = Owners().find(m_hImageList);
  // Ownership is checked before Detach, because Detach removes the very entry that shows it.
  const bool owned = owner != Owners().end() && owner->second == this;
  HIMAGELIST list = Detach();
  // A wrapper's handle is only forgotten; the list itself is destroyed only by its owner.
  return owned ? ImageList_Destroy(list) : FALSE;
}

int CImageList::Add(CBitmap* image, CBitmap* mask) {
  if (image == nullptr) return -1;
  return ImageList_Add(m_hImageList, static_cast<HBITMAP>(image->GetSafeHandle()),
                       mask != nullptr ? static_cast<HBITMAP>(mask->GetSafeHandle()) : nullptr);
}

int CImageList::Add(CBitmap* image, COLORREF maskColor) {
  if (image == nullptr) return -1;
  return ImageList_AddMasked(m_hImageList, static_cast<HBITMAP>(image->GetSafeHandle()), maskColor);
}

BOOL CImageList::Replace(int index, CBitmap* image, CBitmap* mask) {
  if (image == nullptr) return FALSE;
  return ImageList_Replace(m_hImageList, index, static_cast<HBITMAP>(image->GetSafeHandle()),
                           mask != nullptr ? static_cast<HBITMAP>(mask->GetSafeHandle()) : nullptr);
}

BOOL CImageList::Draw(CDC* dc, int index, POINT point, UINT style) {
  if (dc == nullptr) return FALSE;
  return ImageList_Draw(m_hImageList, index, dc->GetSafeHdc(), point.x, point.y, style);
}

BOOL CImageList::DrawEx(CDC* dc, int index, POINT point, SIZE size, COLORREF background,
                        COLORREF foreground, UINT style) {
  if (dc == nullptr) return FALSE;
  return ImageList_DrawEx(m_hImageList, index, dc->GetSafeHdc(), point.x, point.y, size.cx, size.cy,
                          background, foreground, style);
}
