// Frames, views and static splitters: a form view in each pane of a 2 x 1 splitter inside a
// frame whose RecalcLayout keeps the bottom pane at its form's height, the splitter's own
// layout rules, dragging its bar, command routing to the active view, initial updates and
// the views deleting themselves with their windows.
#include <afxext.h>
#include <desktop/input.h>
#include <desktop/reset.h>
#include <gtest/gtest.h>

#include "test_windows.h"

namespace frame_test {

constexpr UINT kTopForm = 210;
constexpr UINT kBottomForm = 211;
constexpr int kTopText = 1101;
constexpr int kBottomText = 1102;
constexpr UINT kCommand = 40001;
constexpr int kSplitterSpace = 2 * CSplitterWnd::kBorder + CSplitterWnd::kGap;  // around two panes

int gViewsDeleted = 0;

class CTopForm : public CFormView {
  DECLARE_DYNCREATE(CTopForm)

 public:
  CTopForm() : CFormView(kTopForm) {}
  ~CTopForm() override { ++gViewsDeleted; }
  CString m_text = u"top";
  int initialUpdates = 0;
  int commands = 0;

  void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, kTopText, m_text); }
  void OnInitialUpdate() override {
    ++initialUpdates;
    CFormView::OnInitialUpdate();
  }

 protected:
  afx_msg void OnCommandHere() { ++commands; }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTopForm, CFormView)
BEGIN_MESSAGE_MAP(CTopForm, CFormView)
ON_COMMAND(kCommand, OnCommandHere)
END_MESSAGE_MAP()

class CBottomForm : public CFormView {
  DECLARE_DYNCREATE(CBottomForm)

 public:
  CBottomForm() : CFormView(kBottomForm) {}
  ~CBottomForm() override { ++gViewsDeleted; }
  CString m_text = u"bottom";
  int initialUpdates = 0;

  void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, kBottomText, m_text); }
  void OnInitialUpdate() override {
    ++initialUpdates;
    CFormView::OnInitialUpdate();
  }
};
IMPLEMENT_DYNCREATE(CBottomForm, CFormView)

// A plain view that counts its drawing.
class CPaneView : public CView {
  DECLARE_DYNCREATE(CPaneView)

 public:
  ~CPaneView() override { ++gViewsDeleted; }
  int draws = 0;
  int initialUpdates = 0;
  void OnDraw(CDC*) override { ++draws; }
  void OnInitialUpdate() override {
    ++initialUpdates;
    CView::OnInitialUpdate();
  }
};
IMPLEMENT_DYNCREATE(CPaneView, CView)

// The frame of the tool window's kind: the bottom form keeps its height and gives way only
// when the frame is too small; the top pane takes the rest.
class CFormsFrame : public CFrameWnd {
 public:
  CSplitterWnd m_wndSplitter;
  CSize bottomMinimum;
  bool ready = false;
  int frameCommands = 0;

  BOOL PreCreateWindow(CREATESTRUCT& cs) override {
    if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    return TRUE;
  }
  BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext*) override {
    if (!m_wndSplitter.CreateStatic(this, 2, 1)) return FALSE;
    // Taller than its form: the first layout brings it down to the form's height.
    if (!m_wndSplitter.CreateView(1, 0, RUNTIME_CLASS(CBottomForm), CSize(100, 400), nullptr))
      return FALSE;
    if (!m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(CTopForm), CSize(100, 100), nullptr))
      return FALSE;
    bottomMinimum = Bottom()->GetTotalSize();
    m_wndSplitter.SetRowInfo(0, cs->cy - bottomMinimum.cy - kSplitterSpace, 0);
    ready = true;
    return TRUE;
  }
  void RecalcLayout(BOOL notify = TRUE) override {
    if (ready) {
      CRect available;
      RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposQuery, &available);
      int h0 = 0, h1 = 0, minimum = 0;
      m_wndSplitter.GetRowInfo(0, h0, minimum);
      m_wndSplitter.GetRowInfo(1, h1, minimum);
      const int height = available.Height();
      if (bottomMinimum.cy < h1 && height < h0 + h1 + kSplitterSpace) {
        h1 = std::max<int>(bottomMinimum.cy, height - h0 - kSplitterSpace);
      }
      m_wndSplitter.SetRowInfo(0, height - h1 - kSplitterSpace, 0);
      m_wndSplitter.RecalcLayout();
    }
    CFrameWnd::RecalcLayout(notify);
  }
  CTopForm* Top() const { return static_cast<CTopForm*>(m_wndSplitter.GetPane(0, 0)); }
  CBottomForm* Bottom() const { return static_cast<CBottomForm*>(m_wndSplitter.GetPane(1, 0)); }

 protected:
  afx_msg void OnCommandHere() { ++frameCommands; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CFormsFrame, CFrameWnd)
ON_COMMAND(kCommand, OnCommandHere)
END_MESSAGE_MAP()

// A frame with one splitter of plain views, laid out by the splitter alone.
class CPlainFrame : public CFrameWnd {
 public:
  CSplitterWnd m_wndSplitter;
  int rows = 2;
  int cols = 1;
  BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* context) override {
    if (!m_wndSplitter.CreateStatic(this, rows, cols)) return FALSE;
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) {
        if (!m_wndSplitter.CreateView(r, c, RUNTIME_CLASS(CPaneView), CSize(50, 50), context))
          return FALSE;
      }
    }
    return TRUE;
  }
};

// A 2 x 1 splitter whose top pane is a 1 x 2 splitter of plain views.
class CNestedFrame : public CFrameWnd {
 public:
  CSplitterWnd m_wndSplitter;
  CSplitterWnd m_wndInner;
  BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext*) override {
    const CSize size(50, 50);
    return m_wndSplitter.CreateStatic(this, 2, 1) &&
           m_wndSplitter.CreateView(1, 0, RUNTIME_CLASS(CPaneView), size, nullptr) &&
           m_wndInner.CreateStatic(&m_wndSplitter, 1, 2, WS_CHILD | WS_VISIBLE,
                                   m_wndSplitter.IdFromRowCol(0, 0)) &&
           m_wndInner.CreateView(0, 0, RUNTIME_CLASS(CPaneView), size, nullptr) &&
           m_wndInner.CreateView(0, 1, RUNTIME_CLASS(CPaneView), size, nullptr);
  }
};

CRect WindowRectOf(const CWnd* wnd) {
  CRect r;
  wnd->GetWindowRect(&r);
  return r;
}

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop::ResetDesktop();
    gViewsDeleted = 0;
    ASSERT_TRUE(host_.CreateEx(0, AfxRegisterWndClass(0), u"host", WS_POPUP | WS_VISIBLE, 50, 50,
                               700, 700, nullptr, nullptr));
  }
  void TearDown() override {
    host_.DestroyWindow();
    desktop::ResetDesktop();
  }

  template <typename Frame>
  Frame* MakeFrame(int width, int height, Frame* frame = new Frame) {
    if (!frame->Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), &host_))
      return nullptr;
    return frame;
  }

  CWnd host_;
};

}  // namespace frame_test

namespace {

using namespace frame_test;

TEST_F(FrameTest, AFormViewInEachPaneOfATwoByOneSplitter) {
  CFormsFrame* frame = MakeFrame<CFormsFrame>(400, 300);
  ASSERT_NE(frame, nullptr);
  CTopForm* top = frame->Top();
  CBottomForm* bottom = frame->Bottom();
  ASSERT_NE(top, nullptr);
  ASSERT_NE(bottom, nullptr);
  EXPECT_TRUE(top->IsKindOf(RUNTIME_CLASS(CFormView)));

  // Made without a creation context, each form ran its initial update once, at creation,
  // which wrote its members into its controls.
  EXPECT_EQ(top->initialUpdates, 1);
  EXPECT_EQ(bottom->initialUpdates, 1);
  EXPECT_EQ(afx_test::TextOf(top->GetDlgItem(kTopText)->m_hWnd), u"top");
  EXPECT_EQ(afx_test::TextOf(bottom->GetDlgItem(kBottomText)->m_hWnd), u"bottom");

  // The forms are child windows without a caption, whatever their templates say.
  EXPECT_TRUE(top->GetStyle() & WS_CHILD);
  EXPECT_FALSE(top->GetStyle() & (WS_POPUP | WS_CAPTION));
  EXPECT_EQ(top->GetDlgCtrlID(), frame->m_wndSplitter.IdFromRowCol(0, 0));
  EXPECT_EQ(bottom->GetParent(), &frame->m_wndSplitter);

  // The splitter fills the frame; the bottom form has its template's size; the top the rest.
  EXPECT_EQ(WindowRectOf(&frame->m_wndSplitter), WindowRectOf(frame));
  ASSERT_GT(frame->bottomMinimum.cy, 40);
  EXPECT_EQ(WindowRectOf(bottom).Height(), frame->bottomMinimum.cy);
  EXPECT_EQ(WindowRectOf(top).Height(), 300 - kSplitterSpace - frame->bottomMinimum.cy);
  EXPECT_EQ(WindowRectOf(top).Width(), 400 - 2 * CSplitterWnd::kBorder);
  EXPECT_EQ(WindowRectOf(bottom).bottom, WindowRectOf(frame).bottom - CSplitterWnd::kBorder);
}

TEST_F(FrameTest, RecalcLayoutKeepsTheBottomPanesIdealHeight) {
  CFormsFrame* frame = MakeFrame<CFormsFrame>(400, 300);
  ASSERT_NE(frame, nullptr);
  const int bottom = frame->bottomMinimum.cy;
  struct Case {
    int frameHeight;
    int topHeight;
    int bottomHeight;
  };
  const Case cases[] = {
      {500, 500 - kSplitterSpace - bottom, bottom},  // taller: the top pane grows
      {bottom + kSplitterSpace + 20, 20, bottom},    // shorter: the top pane gives way
      {bottom + kSplitterSpace, 0, bottom},          // no room left for the top pane
      {300, 300 - kSplitterSpace - bottom, bottom},  // and back
  };
  for (const Case& c : cases) {
    frame->MoveWindow(0, 0, 400, c.frameHeight);
    EXPECT_EQ(WindowRectOf(frame->Top()).Height(), c.topHeight) << c.frameHeight;
    EXPECT_EQ(WindowRectOf(frame->Bottom()).Height(), c.bottomHeight) << c.frameHeight;
    int current = 0, minimum = 0;
    frame->m_wndSplitter.GetRowInfo(1, current, minimum);
    EXPECT_EQ(current, c.bottomHeight);
  }
}

TEST_F(FrameTest, TheSplitterGivesIdealSizesWhileRoomLastsAndTheRestToTheLastPane) {
  CPlainFrame* frame = MakeFrame<CPlainFrame>(300, 200);
  ASSERT_NE(frame, nullptr);
  CSplitterWnd& splitter = frame->m_wndSplitter;
  CRect client;  // the frame's client area, inside its sunken edge
  frame->GetClientRect(&client);
  const int room = client.Height() - kSplitterSpace;
  struct Case {
    int ideal0, min0, min1;
    int current0, current1;
  };
  const Case cases[] = {
      {50, 0, 0, 50, room - 50},
      {room + 40, 0, 0, room, 0},  // the first pane takes all there is
      {10, 20, 0, 0, room},        // below its minimum: hidden
      {room - 5, 0, 10, room + CSplitterWnd::kGap,
       0},  // the last below its minimum: the first takes its room and bar
      {0, 0, 0, 0, room},
  };
  for (const Case& c : cases) {
    splitter.SetRowInfo(0, c.ideal0, c.min0);
    splitter.SetRowInfo(1, 0, c.min1);
    splitter.RecalcLayout();
    int current = -1, minimum = -1;
    splitter.GetRowInfo(0, current, minimum);
    EXPECT_EQ(current, c.current0) << c.ideal0 << "/" << c.min0 << "/" << c.min1;
    EXPECT_EQ(minimum, c.min0);
    splitter.GetRowInfo(1, current, minimum);
    EXPECT_EQ(current, c.current1) << c.ideal0 << "/" << c.min0 << "/" << c.min1;
    EXPECT_EQ(WindowRectOf(splitter.GetPane(0, 0)).Height(), c.current0);
  }
  // Out-of-range rows and columns are ignored.
  splitter.SetRowInfo(5, 10, 10);
  int current = 123, minimum = 456;
  splitter.GetRowInfo(-1, current, minimum);
  EXPECT_EQ(current, 123);
  EXPECT_EQ(splitter.GetPane(2, 0), nullptr);
}

TEST_F(FrameTest, ASplitterInAPaneCoversThePanesBorderAndViewsStayInsideTheirs) {
  CNestedFrame* frame = MakeFrame<CNestedFrame>(300, 200);
  ASSERT_NE(frame, nullptr);
  CSplitterWnd& outer = frame->m_wndSplitter;
  outer.SetRowInfo(0, 90, 0);
  outer.RecalcLayout();
  const CRect outerRect = WindowRectOf(&outer);
  const CRect inner = WindowRectOf(&frame->m_wndInner);
  EXPECT_EQ(inner.left, outerRect.left);
  EXPECT_EQ(inner.top, outerRect.top);
  EXPECT_EQ(inner.Width(), outerRect.Width());
  EXPECT_EQ(inner.Height(), 90 + 2 * CSplitterWnd::kBorder);
  EXPECT_EQ(WindowRectOf(outer.GetPane(1, 0)).Width(),
            outerRect.Width() - 2 * CSplitterWnd::kBorder);

  // The inner columns share the outer splitter's whole width.
  frame->m_wndInner.SetColumnInfo(0, 100, 0);
  frame->m_wndInner.RecalcLayout();
  EXPECT_EQ(WindowRectOf(frame->m_wndInner.GetPane(0, 0)).Width(), 100);
  EXPECT_EQ(WindowRectOf(frame->m_wndInner.GetPane(0, 1)).Width(),
            outerRect.Width() - kSplitterSpace - 100);
}

TEST_F(FrameTest, PanesAreFoundByTheirPlace) {
  auto* frame = new CPlainFrame;
  frame->rows = 1;
  frame->cols = 2;
  ASSERT_EQ(MakeFrame<CPlainFrame>(300, 200, frame), frame);
  CSplitterWnd& splitter = frame->m_wndSplitter;
  EXPECT_EQ(splitter.GetRowCount(), 1);
  EXPECT_EQ(splitter.GetColumnCount(), 2);
  EXPECT_EQ(splitter.IdFromRowCol(0, 1), AFX_IDW_PANE_FIRST + 1);
  EXPECT_EQ(splitter.IdFromRowCol(1, 0), AFX_IDW_PANE_FIRST + 16);
  int row = -1, col = -1;
  EXPECT_TRUE(splitter.IsChildPane(splitter.GetPane(0, 1), &row, &col));
  EXPECT_EQ(row, 0);
  EXPECT_EQ(col, 1);
  EXPECT_FALSE(splitter.IsChildPane(frame, &row, &col));
  // A pane holds one view; other bad requests fail too.
  EXPECT_FALSE(splitter.CreateView(0, 1, RUNTIME_CLASS(CPaneView), CSize(10, 10), nullptr));
  EXPECT_FALSE(splitter.CreateView(0, 2, RUNTIME_CLASS(CPaneView), CSize(10, 10), nullptr));
  EXPECT_FALSE(splitter.CreateView(0, 0, nullptr, CSize(10, 10), nullptr));
  CSplitterWnd spare;
  EXPECT_FALSE(spare.CreateStatic(frame, 0, 1));
  EXPECT_FALSE(spare.CreateStatic(frame, 1, 17));
  EXPECT_FALSE(spare.CreateStatic(nullptr, 1, 1));
}

TEST_F(FrameTest, DraggingTheBarResizesThePanes) {
  CPlainFrame* frame = MakeFrame<CPlainFrame>(300, 200);
  ASSERT_NE(frame, nullptr);
  CSplitterWnd& splitter = frame->m_wndSplitter;
  splitter.SetRowInfo(0, 80, 0);
  splitter.RecalcLayout();
  CRect client;
  splitter.GetClientRect(&client);
  // The bar lies just below the first pane.
  POINT bar{150, CSplitterWnd::kBorder + 80 + 3};
  splitter.ClientToScreen(&bar);
  desktop::InjectDrag(bar, POINT{bar.x, bar.y + 30});
  desktop::PumpMessages();
  int current = 0, minimum = 0;
  splitter.GetRowInfo(0, current, minimum);
  EXPECT_EQ(current, 110);
  splitter.GetRowInfo(1, current, minimum);
  EXPECT_EQ(current, client.Height() - kSplitterSpace - 110);
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(FrameTest, CommandsGoToTheActiveViewFirstThenTheFrame) {
  CFormsFrame* frame = MakeFrame<CFormsFrame>(400, 300);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetActiveView(), nullptr);
  frame->SendMessage(WM_COMMAND, kCommand);
  EXPECT_EQ(frame->frameCommands, 1);
  EXPECT_EQ(frame->Top()->commands, 0);

  frame->SetActiveView(frame->Top());
  EXPECT_EQ(frame->GetActiveView(), frame->Top());
  frame->SendMessage(WM_COMMAND, kCommand);
  EXPECT_EQ(frame->Top()->commands, 1);
  EXPECT_EQ(frame->frameCommands, 1);

  frame->SetActiveView(frame->Bottom());  // the bottom form has no handler: the frame's runs
  frame->SendMessage(WM_COMMAND, kCommand);
  EXPECT_EQ(frame->frameCommands, 2);
}

TEST_F(FrameTest, MouseActivationMakesAViewTheActiveView) {
  CFormsFrame* frame = MakeFrame<CFormsFrame>(400, 300);
  ASSERT_NE(frame, nullptr);
  frame->Top()->SendMessage(WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(host_.m_hWnd),
                            MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
  EXPECT_EQ(frame->GetActiveView(), frame->Top());
}

TEST_F(FrameTest, WithAContextTheInitialUpdateWaitsForTheFrame) {
  CCreateContext context;
  auto* frame = new CPlainFrame;
  frame->rows = 1;
  ASSERT_TRUE(frame->Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &host_,
                            nullptr, 0, &context));
  auto* view = static_cast<CPaneView*>(frame->m_wndSplitter.GetPane(0, 0));
  EXPECT_EQ(view->initialUpdates, 0);
  frame->InitialUpdateFrame(nullptr, TRUE);
  EXPECT_EQ(view->initialUpdates, 1);
  view->UpdateWindow();
  EXPECT_GE(view->draws, 1);  // the initial update asked for a repaint
}

TEST_F(FrameTest, AFrameMadeFromAContextHoldsItsView) {
  CCreateContext context;
  context.m_pNewViewClass = RUNTIME_CLASS(CPaneView);
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &host_,
                            nullptr, 0, &context));
  CWnd* pane = frame->GetDlgItem(AFX_IDW_PANE_FIRST);
  ASSERT_NE(pane, nullptr);
  EXPECT_TRUE(pane->IsKindOf(RUNTIME_CLASS(CPaneView)));
  CRect client;
  frame->GetClientRect(&client);
  EXPECT_EQ(WindowRectOf(pane).Size(), client.Size());
  EXPECT_EQ(pane->GetParentFrame(), frame);
}

TEST_F(FrameTest, FramesWithMenusAreRefused) {
  class CCountedFrame : public CFrameWnd {
   public:
    ~CCountedFrame() override { ++gViewsDeleted; }
  };
  auto* frame = new CCountedFrame;
  EXPECT_FALSE(frame->Create(nullptr, u"", WS_CHILD, CRect(0, 0, 10, 10), &host_, u"MENU"));
  EXPECT_EQ(gViewsDeleted, 1);  // a frame that fails is gone
}

TEST_F(FrameTest, ViewsAndFramesDeleteThemselvesWithTheirWindows) {
  CFormsFrame* frame = MakeFrame<CFormsFrame>(400, 300);
  ASSERT_NE(frame, nullptr);
  frame->SetActiveView(frame->Bottom());
  frame->DestroyWindow();
  EXPECT_EQ(gViewsDeleted, 2);
}

TEST_F(FrameTest, AMissingFormTemplateFailsTheView) {
  class CMissingForm : public CFormView {
   public:
    CMissingForm() : CFormView(9999u) {}
    ~CMissingForm() override { ++gViewsDeleted; }
  };
  auto* form = new CMissingForm;
  EXPECT_FALSE(
      form->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &host_, 1));
  EXPECT_EQ(gViewsDeleted, 1);  // it went, as a view whose window is destroyed
}

}  // namespace
