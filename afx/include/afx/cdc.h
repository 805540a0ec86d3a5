// CDC and its kinds: the framework's device contexts. A CDC owns its handle when it made it
// (CreateCompatibleDC, CreateDC); the window kinds get and release theirs with the window.
#pragma once

#include <windows.h>

#include "afx/cstring.h"
#include "afx/gdiobj.h"
#include "afx/geometry.h"

// Declared ahead because the window kinds of DC take a CWnd in their constructors.
class CWnd;

class CDC : public CObject {
  DECLARE_DYNCREATE(CDC)

 public:
  HDC m_hDC = nullptr;
  HDC m_hAttribDC = nullptr;

  CDC() = default;
  ~CDC() override;
  // Copying is deleted because a CDC may own its handle, and two copies would share it.
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  static CDC* PASCAL FromHandle(HDC dc);
  static void PASCAL DeleteTempMap();
  // Null when no handle is attached.
  HDC GetSafeHdc() const { return m_hDC; }
  // Lets a CDC be passed wherever a raw GDI call expects an HDC; it yields m_hDC.
  operator HDC() const { return m_hDC; }
  BOOL Attach(HDC dc);
  HDC Detach();
  // With null the new memory DC is compatible with the screen; GDI gives it a 1×1 monochrome
  // bitmap, so a bitmap must be selected before drawing, as the image-list test does.
  BOOL CreateCompatibleDC(CDC* dc);
  BOOL CreateDC(LPCWSTR driver, LPCWSTR device, LPCWSTR output, const void* initData);
  BOOL DeleteDC();
  // The value SaveDC returns is the level to hand to RestoreDC.
  int SaveDC();
  BOOL RestoreDC(int saved);

  // Selection returns the object that was selected before (a temporary wrapper), or null.
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CFont* SelectObject(CFont* font);
  CBitmap* SelectObject(CBitmap* bitmap);
  // For a region GDI returns the kind of clipping region that results, not a previous object,
  // hence the int.
  int SelectObject(CRgn* region);
  // Takes and returns raw handles, for objects that have no wrapper.
  HGDIOBJ SelectObject(HGDIOBJ object);
  CGdiObject* SelectStockObject(int index);
  CBitmap* GetCurrentBitmap() const;

  int SetBkMode(int mode);
  int GetBkMode() const;
  COLORREF SetBkColor(COLORREF color);
  COLORREF GetBkColor() const;
  COLORREF SetTextColor(COLORREF color);
  COLORREF GetTextColor() const;
  int SetROP2(int mode);
  int SetStretchBltMode(int mode);
  int SetMapMode(int mode);
  // Converts `count` points in place.
  void LPtoDP(LPPOINT points, int count = 1) const;
  void DPtoLP(LPPOINT points, int count = 1) const;
  int GetDeviceCaps(int index) const;

  BOOL BitBlt(int x, int y, int width, int height, CDC* src, int srcX, int srcY, DWORD rop);
  BOOL StretchBlt(int x, int y, int width, int height, CDC* src, int srcX, int srcY, int srcWidth,
                  int srcHeight, DWORD rop);
  BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
  void FillRect(LPCRECT rect, CBrush* brush);
  void FillSolidRect(LPCRECT rect, COLORREF color);
  // Takes a width and height (cx, cy), not a right and bottom edge as Rectangle does; no brush is
  // needed.
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
  void FrameRect(LPCRECT rect, CBrush* brush);
  void InvertRect(LPCRECT rect);
  // Edges of `topLeft` colour on the top and left, `bottomRight` on the others.
  void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
  // Like FillSolidRect, the integer form takes the width and height.
  void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
  BOOL FillRgn(CRgn* region, CBrush* brush);
  BOOL FrameRgn(CRgn* region, CBrush* brush, int width, int height);
  BOOL GradientFill(TRIVERTEX* vertices, ULONG count, void* mesh, ULONG meshCount, DWORD mode);

  // Returns the position the pen had before the move.
  CPoint MoveTo(int x, int y);
  CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
  BOOL LineTo(int x, int y);
  BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
  BOOL Polyline(const POINT* points, int count);
  BOOL Rectangle(int left, int top, int right, int bottom);
  BOOL Rectangle(LPCRECT rect);
  COLORREF SetPixel(int x, int y, COLORREF color);
  COLORREF SetPixel(POINT p, COLORREF color) { return SetPixel(p.x, p.y, color); }
  // Reads back a colour already drawn, as the image-list test does on a memory DC.
  COLORREF GetPixel(int x, int y) const;
  COLORREF GetPixel(POINT p) const { return GetPixel(p.x, p.y); }

  int DrawText(LPCWSTR text, int count, LPRECT rect, UINT format);
  int DrawText(const CString& text, LPRECT rect, UINT format);
  BOOL TextOut(int x, int y, LPCWSTR text, int count);
  BOOL TextOut(int x, int y, const CString& text);
  BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCWSTR text, UINT count, LPINT dx);
  CSize GetTextExtent(LPCWSTR text, int count) const;
  CSize GetTextExtent(const CString& text) const;
  BOOL GetTextMetrics(LPTEXTMETRICW metrics) const;
  BOOL DrawState(CPoint point, CSize size, LPCWSTR text, UINT flags, BOOL prefixText = TRUE,
                 int textLength = 0, CBrush* brush = nullptr);

  int GetClipBox(LPRECT rect) const;
  int SelectClipRgn(CRgn* region);
  int IntersectClipRect(int left, int top, int right, int bottom);
  int IntersectClipRect(LPCRECT rect);
  int ExcludeClipRect(int left, int top, int right, int bottom);
  int ExcludeClipRect(LPCRECT rect);
  BOOL PtVisible(int x, int y) const;
  BOOL RectVisible(LPCRECT rect) const;
};

// The client area of a window, for drawing outside WM_PAINT.
class CClientDC : public CDC {
  DECLARE_DYNAMIC(CClientDC)

 public:
  // Gets the DC of `wnd`'s client area on construction; the destructor gives it back.
  explicit CClientDC(CWnd* wnd);
  ~CClientDC() override;

 protected:
  // Kept because releasing a window DC needs the window it came from.
  HWND m_hWnd;
};

// The whole window, frame included.
class CWindowDC : public CDC {
  DECLARE_DYNAMIC(CWindowDC)

 public:
  explicit CWindowDC(CWnd* wnd);
  ~CWindowDC() override;

 protected:
  HWND m_hWnd;
};

// BeginPaint and EndPaint around a WM_PAINT handler; m_ps.rcPaint is the area to paint.
class CPaintDC : public CDC {
  DECLARE_DYNAMIC(CPaintDC)

 public:
  // Meant for a WM_PAINT handler: BeginPaint runs in the constructor and EndPaint in the
  // destructor, so the object must not outlive the handler.
  explicit CPaintDC(CWnd* wnd);
  ~CPaintDC() override;
  // Filled by BeginPaint; EndPaint needs the same structure back.
  PAINTSTRUCT m_ps{};

 protected:
  // The window that BeginPaint was called for, needed again by EndPaint.
  HWND m_hWnd;
};
