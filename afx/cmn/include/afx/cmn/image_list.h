// CImageList: a framework object that owns an image list (HIMAGELIST) and destroys it with
// itself. FromHandle wraps a list the object does not own.
#pragma once

#include <commctrl.h>

#include "afx/cdc.h"
#include "afx/gdiobj.h"
#include "afx/object.h"

class CImageList : public CObject {
  DECLARE_DYNAMIC(CImageList)

 public:
  HIMAGELIST m_hImageList = nullptr;

  CImageList() = default;
  ~CImageList() override;
  CImageList(const CImageList&) = delete;
  CImageList& operator=(const CImageList&) = delete;

  // The object that owns `list` or, for a list no object owns, a wrapper that never
  // destroys it and lives as long as the module. Null for a null handle.
  static CImageList* PASCAL FromHandle(HIMAGELIST list);
  HIMAGELIST GetSafeHandle() const { return m_hImageList; }
  operator HIMAGELIST() const { return m_hImageList; }

  // `cx` x `cy` images; FALSE when the object already owns a list or creation fails.
  BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
  // Images `cx` wide cut from bitmap resource `bitmapId` of the resource module; pixels of
  // `maskColor` are transparent.
  BOOL Create(UINT bitmapId, int cx, int grow, COLORREF maskColor);
  BOOL Attach(HIMAGELIST list);
  HIMAGELIST Detach();
  // Destroys the owned list; FALSE when there is none.
  BOOL DeleteImageList();

  int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
  // The first new index, or -1.
  int Add(CBitmap* image, CBitmap* mask);
  int Add(CBitmap* image, COLORREF maskColor);
  BOOL Replace(int index, CBitmap* image, CBitmap* mask);
  BOOL Remove(int index) { return ImageList_Remove(m_hImageList, index); }
  BOOL Draw(CDC* dc, int index, POINT point, UINT style);
  BOOL DrawEx(CDC* dc, int index, POINT point, SIZE size, COLORREF background, COLORREF foreground,
              UINT style);
  COLORREF SetBkColor(COLORREF color) { return ImageList_SetBkColor(m_hImageList, color); }
  COLORREF GetBkColor() const { return ImageList_GetBkColor(m_hImageList); }
};
