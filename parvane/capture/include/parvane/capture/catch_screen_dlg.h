// The full-screen capture window: it freezes the screen when it is made, lets the user drag a
// rectangle over the frozen picture and adjust it with a tracker, and on a double-click in
// the rectangle puts that area on the clipboard and into c:\pandrel\bmp\cap.bmp. A hint box
// in a corner says what to do next; a small box beside the cursor shows the rectangle while
// the button is held.
#pragma once

#include <afxwin.h>

#include <array>
#include <memory>

#include "parvane/capture/my_edit.h"
#include "parvane/capture/track.h"

// Where the saved area goes.
inline constexpr char16_t kCaptureFile[] = u"c:\\pandrel\\bmp\\cap.bmp";

class CCatchScreenDlg : public CDialog {
  DECLARE_DYNAMIC(CCatchScreenDlg)

 public:
  // Takes the frozen picture of the whole screen.
  CCatchScreenDlg();
  ~CCatchScreenDlg() override;

  // The area `rect` (cut to the screen) as a new bitmap like the display's, copied from the
  // frozen picture or from the live screen; from the frozen picture it is also handed to the
  // clipboard, which then owns it.
  HBITMAP CaptureScreenArea(const CRect& rect, BOOL fromFrozenPicture);
  // The clipboard's bitmap into the capture file; nothing when the clipboard has none.
  void SaveClipboardBitmap();
  // The small box beside the cursor with the corner and size of `trueRect` and the cursor's
  // position.
  void DrawInfoBox(const CRect& trueRect);
  // Invalidates the window but the hint box, with the background erased.
  void InvalidateOutsideHint();
  // The hint box's text: the pixel under the cursor, what to do next, the language line.
  void UpdateHint();

  int m_nRecognitionLanguage = 1;  // 1 Simplified Chinese, 2 Traditional (Taiwan), 3 Japanese
  int m_nScreenWidth = 0;
  int m_nScreenHeight = 0;
  BOOL m_bButtonDown = FALSE;
  BOOL m_bDragging = FALSE;
  BOOL m_bHasSelection = FALSE;
  CPoint m_ptStart;
  CTrack m_tracker;
  std::array<HCURSOR, 10> m_hCursors{};  // by tracker hit code + 1
  std::unique_ptr<CBitmap> m_pScreenPicture;
  CRgn m_updateRegion;
  HBITMAP m_hClipboardBitmap = nullptr;
  CMyEdit m_hintBox;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnInitDialog() override;
  // Enter leaves the window open.
  void OnOK() override;
  // Esc removes the rectangle, or ends the window when there is none.
  void OnCancel() override;

  afx_msg BOOL OnEraseBkgnd(CDC* dc);
  afx_msg void OnPaint();
  afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
  afx_msg void OnRButtonDown(UINT flags, CPoint point);

  DECLARE_MESSAGE_MAP()

 private:
  // No rectangle: the tracker's is (-1, -1, -1, -1).
  void ClearSelection();
};

// The six lines of the information box: the true rectangle's corner and size and the cursor.
std::array<CString, 6> InfoBoxLines(const CRect& trueRect, CPoint cursor);
// Where the information box of `width` and `lineHeight` lies for the cursor at `cursor`:
// above and right of it, to its left near the right edge, below it near the top.
CRect InfoBoxRect(CPoint cursor, int width, int lineHeight, int displayWidth);
// The hint box's text for the state and the pixel `colour` under the cursor.
CString HintText(COLORREF colour, BOOL dragging, BOOL hasSelection, int recognitionLanguage);
