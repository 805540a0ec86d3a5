/*
 * Lays out the tool window's frame as a two-row splitter whose top row is split again, giving the
 * image view, the options form on the right and the tabbed bottom view. The bottom and right panes
 * keep their forms' sizes while room allows and the image view takes the rest, and the frame will
 * not shrink below what the forms need. RenderQr encodes the selected tab's text with the right
 * form's options into the preview, then updates the readouts, the output buttons and the image
 * view. The copy, place and vector commands use the same text and options, and they show host COM
 * errors on the host's window. Other files reach the frame through g_pMainFrame.
 */
#include "parvane/ui/main_frame.h"

#include <algorithm>

#include "parvane/plugin/vg_app_plugin.h"
#include "parvane/qr/qr_clipboard.h"
#include "parvane/qr/qr_error_box.h"
#include "parvane/qr/qr_placement.h"
#include "parvane/qr/qr_render.h"
#include "parvane/ui/bottom_view.h"
#include "parvane/ui/image_view.h"
#include "parvane/ui/main_form.h"
#include "parvane/ui/resource.h"
#include "parvane/ui/right_view.h"
#include "help_text.h"

// Set by the constructor and again once the client area exists; the destructor clears it only if
// it still points at this frame.
CMainFrame* g_pMainFrame = nullptr;

namespace {

// Borders and the bar of a splitter with two panes.
constexpr int kSplitterSpace = 2 * CSplitterWnd::kBorder + CSplitterWnd::kGap;
// The sizes the panes are made with; the first layout brings them to their forms.
constexpr int kInitialPaneSize = 2000;

constexpr char16_t kProductCaption[] = u"Zindrel   最好的CorelDRAW parvane生成器";

// The current size `other` of a pane and the one `mine` it shares the room with: `mine`
// keeps its size while there is room, gives way when there is not, never below `minimum`.
int KeptSize(int mine, int other, int minimum, int available) {
  // Example: mine 150, other 400, minimum 100, available 500: 150 > 100 and 500 < 550 plus the
  // splitter space, so the result is max(100, 100 minus the splitter space) = 100, and the caller
  // gives the other pane what is left.
  if (minimum < mine && available < other + mine + kSplitterSpace) {
    return std::max(minimum, available - other - kSplitterSpace);
  }
  return mine;
}

}  // namespace

IMPLEMENT_DYNAMIC(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
ON_WM_SETFOCUS()
ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

CMainFrame::CMainFrame() {
  g_pMainFrame = this;
}

CMainFrame::~CMainFrame() {
  if (g_pMainFrame == this) g_pMainFrame = nullptr;
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
  // Removes the sunken client edge and registers a window class with no class styles in place of
  // the default one.
  cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
  cs.lpszClass = AfxRegisterWndClass(0);
  return TRUE;
}

BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT cs, CCreateContext*) {
  g_pMainFrame = this;
  const CSize initial(kInitialPaneSize, kInitialPaneSize);
  // Two rows: the upper holds the nested splitter, the lower the bottom view.
  if (!m_wndSplitter.CreateStatic(this, 2, 1, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST))
    return FALSE;
  if (!m_wndSplitter.CreateView(1, 0, RUNTIME_CLASS(CBottomView), initial, nullptr)) return FALSE;
  // The inner splitter takes the upper pane's child ID, so the outer splitter treats it as its
  // row-0 view.
  if (!m_wndSplitter2.CreateStatic(&m_wndSplitter, 1, 2, WS_CHILD | WS_VISIBLE,
                                   m_wndSplitter.IdFromRowCol(0, 0))) {
    return FALSE;
  }
  if (!m_wndSplitter2.CreateView(0, 0, RUNTIME_CLASS(CImageView), initial, nullptr)) return FALSE;
  if (!m_wndSplitter2.CreateView(0, 1, RUNTIME_CLASS(CRightView), initial, nullptr)) return FALSE;
  m_pBottomView = static_cast<CBottomView*>(m_wndSplitter.GetPane(1, 0));
  m_pImageView = static_cast<CImageView*>(m_wndSplitter2.GetPane(0, 0));
  m_pRightView = static_cast<CRightView*>(m_wndSplitter2.GetPane(0, 1));
  // Each form's total size is kept as the least room its pane is given, both here and in the size
  // limits below.
  m_bottomMinimum = m_pBottomView->GetTotalSize();
  m_rightMinimum = m_pRightView->GetTotalSize();
  // Row 0 gets all but the bottom form's height and the bar, so the bottom pane opens at its form
  // size; the 2000 sizes given to CreateView are replaced here.
  m_wndSplitter.SetRowInfo(0, cs->cy - m_bottomMinimum.cy - kSplitterSpace, 0);
  m_wndSplitter2.SetColumnInfo(0, cs->cx - m_rightMinimum.cx - kSplitterSpace, 0);
  // Until this flag is set, RecalcLayout leaves the splitters alone, because the panes and the
  // minimum sizes do not exist yet.
  m_bSplittersReady = true;
  return TRUE;
}

void CMainFrame::RecalcLayout(BOOL notify) {
  if (m_bSplittersReady) {
    CRect available;
    // reposQuery only asks where the pane area would be after the control bars; nothing is moved.
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposQuery, &available);
    int h0 = 0, h1 = 0, w0 = 0, w1 = 0, minimum = 0;
    m_wndSplitter.GetRowInfo(0, h0, minimum);
    m_wndSplitter.GetRowInfo(1, h1, minimum);
    // The bottom row keeps its height through KeptSize and the top row gets the remainder;
    // negative sizes read back are taken as 0.
    h1 = KeptSize(std::max(h1, 0), std::max(h0, 0), m_bottomMinimum.cy, available.Height());
    m_wndSplitter.SetRowInfo(0, available.Height() - h1 - kSplitterSpace, 0);
    m_wndSplitter.RecalcLayout();
    // The inner splitter covers the outer one's borders: it has the whole width.
    const int width = available.Width();
    m_wndSplitter2.GetColumnInfo(0, w0, minimum);
    m_wndSplitter2.GetColumnInfo(1, w1, minimum);
    // The same rule applies across: the right column keeps its width and the image column takes
    // the rest.
    w1 = KeptSize(std::max(w1, 0), std::max(w0, 0), m_rightMinimum.cx, width);
    m_wndSplitter2.SetColumnInfo(0, width - w1 - kSplitterSpace, 0);
    m_wndSplitter2.RecalcLayout();
  }
  // The base layout then places the bars and the outer splitter in the frame.
  CFrameWnd::RecalcLayout(notify);
}

void CMainFrame::OnSetFocus(CWnd*) {
  // Focus on the frame passes to the bottom view as the active view; before the views exist,
  // nothing happens.
  if (m_pBottomView != nullptr) SetActiveView(m_pBottomView);
}

void CMainFrame::OnGetMinMaxInfo(MINMAXINFO* info) {
  // m_bWasMinimised holds the iconic state from the previous call, so the first call after the
  // window leaves the minimised state keeps the default limits.
  if (m_wndSplitter.m_hWnd != nullptr && !m_bWasMinimised) {
    CRect window, available;
    GetWindowRect(&window);
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposQuery, &available);
    // Least height: both forms' heights, the bar between the rows, and everything outside the pane
    // area, which is the window height minus the pane height.
    info->ptMinTrackSize.y = m_rightMinimum.cy + m_bottomMinimum.cy +
                             (window.Height() - available.Height()) + kSplitterSpace;
    // Least width: the bottom form's width, plus everything outside the pane area, plus 4 more
    // pixels.
    info->ptMinTrackSize.x = m_bottomMinimum.cx + (window.Width() - available.Width()) + 4;
  }
  m_bWasMinimised = IsIconic() != FALSE;
}

CString CMainFrame::SelectedText(bool vectorOutput) const {
  // The active tab decides the text: the card tab gives its composed content and the text tab its
  // edit text. The help tab gives its paragraph only for the preview. The tools tab and any other
  // tab give empty text.
  switch (m_pBottomView->SelectedTab()) {
    case CBottomView::kCardTab:
      return m_pBottomView->m_cardPage.m_strRealContent;
    case CBottomView::kTextTab:
      return m_pBottomView->m_textPage.m_strText;
    case CBottomView::kHelpTab:
      return vectorOutput ? CString() : CString(kHelpParagraph);
    default:
      return CString();
  }
}

bool CMainFrame::OutputsAllowed() const {
  const int tab = m_pBottomView->SelectedTab();
  // The help and tools tabs give no output even when a symbol is shown.
  return tab != CBottomView::kHelpTab && tab != CBottomView::kToolsTab;
}

int CMainFrame::ModuleSize() const {
  CString text;
  m_pRightView->m_moduleSizeEdit.GetWindowText(text);
  return ModuleSizeValue(text);
}

void CMainFrame::ShowReadouts(const QrEncoder* encoder) {
  CRightView& form = *m_pRightView;
  const QrOptions options = form.Options();
  // Without an encoder both readouts are cleared; otherwise each is built from the encoder and the
  // list index chosen.
  form.m_versionReadout.SetWindowText(encoder ? VersionReadout(*encoder, options.versionIndex)
                                              : CString());
  form.m_maskReadout.SetWindowText(encoder ? MaskReadout(*encoder, options.maskIndex) : CString());
}

void CMainFrame::EnableOutputs(bool enable) {
  m_pRightView->m_copyButton.EnableWindow(enable);
  m_pRightView->m_placeButton.EnableWindow(enable);
  m_pRightView->m_vectorButton.EnableWindow(enable);
}

void CMainFrame::RenderQr() {
  const std::unique_ptr<QrEncoder> encoder =
      EncodeQrText(m_pRightView->Options(), SelectedText(false));
  // A symbol counts only if encoding succeeded and the preview drew it; a null encoder stops the
  // test before Draw is called.
  m_bHaveSymbol = encoder != nullptr && m_preview.Draw(*encoder);
  ShowReadouts(m_bHaveSymbol ? encoder.get() : nullptr);
  // The help tab shows its paragraph's symbol but offers no output.
  EnableOutputs(m_bHaveSymbol && OutputsAllowed());
  UpdateResolutionLabel();
  // FALSE: the image view repaints without first erasing its background.
  m_pImageView->Invalidate(FALSE);
}

void CMainFrame::UpdateResolutionLabel() {
  m_pRightView->m_resolutionReadout.SetWindowText(
      ResolutionReadout(m_bHaveSymbol != FALSE, ModuleSize(), m_preview.Side()));
}

// The scope operator calls the free function of the same name, not this member.
void CMainFrame::CopyQrBitmap() {
  ::CopyQrBitmap(m_hWnd, m_preview, ModuleSize());
}

void CMainFrame::PlaceQrBitmap() {
  // The bitmap goes on the clipboard first; PasteQrBitmap then pastes it into the host after
  // EnsureQrDocument has run.
  CopyQrBitmap();
  try {
    HostApplication& app = *g_pPlugin->m_pApp;
    EnsureQrDocument(app);
    PasteQrBitmap(app, m_hWnd);
  } catch (const _com_error& error) {
    ShowQrHostError(g_pPlugin->m_hHostWnd, error);
  }
}

void CMainFrame::MakeVectorQr() {
  if (g_pMainForm != nullptr) g_pMainForm->SetWindowText(kProductCaption);
  try {
    EnsureQrDocument(*g_pPlugin->m_pApp);
    // Vector output passes true, so the help tab gives empty text here.
    const std::unique_ptr<QrEncoder> encoder =
        EncodeQrText(m_pRightView->Options(), SelectedText(true));
    m_bHaveSymbol = encoder != nullptr;
    if (encoder) DrawVectorQr(*g_pPlugin, *encoder, m_preview, ModuleSize());
    ShowReadouts(encoder.get());
    EnableOutputs(encoder != nullptr);
  } catch (const _com_error& error) {
    // The preview may hold part of the symbol: it, the readouts and the buttons go back to
    // the symbol the options encode before the error is shown.
    RenderQr();
    ShowQrHostError(g_pPlugin->m_hHostWnd, error);
    // RenderQr has already updated the resolution label and the image view, so the two steps below
    // are skipped.
    return;
  }
  UpdateResolutionLabel();
  m_pImageView->Invalidate(FALSE);
}
