// The frame inside the tool window: two static splitters hold the preview (top left), the
// options form (top right) and the bottom view with the tab pages. The frame keeps the last
// symbol's preview and runs the render and the three outputs.
#pragma once

#include <afxext.h>

#include "parvane/qr/qr_preview.h"

class CBottomView;
class CRightView;
class CImageView;
class QrEncoder;

class CMainFrame : public CFrameWnd {
  DECLARE_DYNAMIC(CMainFrame)

 public:
  // Sets g_pMainFrame; no symbol yet.
  CMainFrame();
  ~CMainFrame() override;

  // The framework's, without the client edge, on a class of its own without cursor,
  // brush or icon.
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  // The bottom pane and the options pane keep their size while the frame has room and
  // never shrink below their forms; the preview takes the rest.
  void RecalcLayout(BOOL notify = TRUE) override;

  // Encodes the text of the selected tab with the options of the form, rebuilds the
  // preview, and updates the readouts, the output buttons and the preview pane.
  void RenderQr();
  // The output size readout: module size x preview side, when a symbol exists.
  void UpdateResolutionLabel();
  // The three outputs of the options form's buttons.
  void CopyQrBitmap();
  void PlaceQrBitmap();
  void MakeVectorQr();

  // The text the selected tab offers for encoding; `vectorOutput`: only the card and text
  // tabs offer one.
  CString SelectedText(bool vectorOutput) const;

  BOOL m_bHaveSymbol = FALSE;
  CQrPreview m_preview;  // the bitmap of the last symbol, with its memory context
  bool m_bSplittersReady = false;
  CSplitterWnd m_wndSplitter;   // 2 rows x 1 column
  CSplitterWnd m_wndSplitter2;  // 1 row x 2 columns, in the outer pane (0, 0)
  CSize m_bottomMinimum;        // the bottom form's size in pixels
  CSize m_rightMinimum;         // the options form's size in pixels
  CBottomView* m_pBottomView = nullptr;
  CRightView* m_pRightView = nullptr;
  CImageView* m_pImageView = nullptr;

 protected:
  BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) override;

  afx_msg void OnSetFocus(CWnd* oldWnd);
  afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);

  DECLARE_MESSAGE_MAP()

 private:
  // The chosen version and mask of `encoder`, or empty readouts without one.
  void ShowReadouts(const QrEncoder* encoder);
  // The three output buttons.
  void EnableOutputs(bool enable);
  // Only the card and text tabs offer outputs.
  bool OutputsAllowed() const;
  int ModuleSize() const;

  bool m_bWasMinimised = false;
};

// The one frame of the tool window.
extern CMainFrame* g_pMainFrame;
