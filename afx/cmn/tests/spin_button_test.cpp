// CSpinButtonCtrl bound by data exchange in a dialog from a template, with an edit as its
// buddy: the spin writes whole numbers into the edit, which the exchange reads back.
#include "../../tests/test_windows.h"
#include "cmn_test_window.h"

namespace cmn_test {
namespace {

constexpr int kRadiusEdit = 3006;
constexpr int kRadiusSpin = 3007;

class RadiusPage : public CDialog {
 public:
  CSpinButtonCtrl m_radiusSpin;
  double m_dRadius = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, kRadiusSpin, m_radiusSpin);
    DDX_Text(dx, kRadiusEdit, m_dRadius);
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    m_radiusSpin.SetRange32(0, 20);
    m_dRadius = 0.5;
    UpdateData(FALSE);
    return TRUE;
  }
};

class SpinButton : public CommonControls {
 protected:
  void SetUp() override {
    CommonControls::SetUp();
    CreateHost(host_);
    afx_test::DialogTemplate form(WS_POPUP | WS_VISIBLE, 120, 60, u"");
    form.Add(u"Edit", kRadiusEdit, ES_RIGHT | WS_BORDER, 42, 38, 33, 14)
        .Add(UPDOWN_CLASSW, kRadiusSpin,
             UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, 75, 38, 11, 14);
    ASSERT_TRUE(page_.CreateIndirect(form.get(), &host_));
  }

  CString EditText() {
    CString text;
    page_.GetDlgItemText(kRadiusEdit, text);
    return text;
  }

  void ClickSpin(bool up) {
    CRect r;
    page_.m_radiusSpin.GetClientRect(&r);
    Click(page_.m_radiusSpin, CPoint(r.Width() / 2, up ? 1 : r.bottom - 2));
  }

  CWnd host_;
  RadiusPage page_;
};

TEST_F(SpinButton, TheSpinWritesWholeNumbersIntoItsBuddy) {
  EXPECT_EQ(EditText(), CString(u"0.5"));
  EXPECT_EQ(page_.m_radiusSpin.GetBuddy()->GetSafeHwnd(),
            page_.GetDlgItem(kRadiusEdit)->GetSafeHwnd());
  int lower = -1;
  int upper = -1;
  page_.m_radiusSpin.GetRange32(lower, upper);
  EXPECT_EQ(lower, 0);
  EXPECT_EQ(upper, 20);

  // "0.5" is no integer: the spin steps from its own position.
  ClickSpin(true);
  EXPECT_EQ(EditText(), CString(u"1"));
  ClickSpin(true);
  EXPECT_EQ(EditText(), CString(u"2"));
  ASSERT_TRUE(page_.UpdateData(TRUE));
  EXPECT_EQ(page_.m_dRadius, 2.0);

  // Down to the range's lower end, and no further.
  for (int i = 0; i < 4; ++i) ClickSpin(false);
  EXPECT_EQ(EditText(), CString(u"0"));
  EXPECT_EQ(page_.m_radiusSpin.GetPos32(), 0);
}

TEST_F(SpinButton, PositionsAndRangesThroughTheWrapper) {
  EXPECT_EQ(page_.m_radiusSpin.SetPos32(7), 0);
  EXPECT_EQ(EditText(), CString(u"7"));
  EXPECT_EQ(LOWORD(page_.m_radiusSpin.GetPos()), 7);
  page_.m_radiusSpin.SetRange(-360, 360);
  int lower = 0;
  int upper = 0;
  page_.m_radiusSpin.GetRange(lower, upper);
  EXPECT_EQ(lower, -360);
  EXPECT_EQ(upper, 360);
  page_.SetDlgItemText(kRadiusEdit, u"abc");
  BOOL error = FALSE;
  EXPECT_EQ(page_.m_radiusSpin.GetPos32(&error), 7);
  EXPECT_TRUE(error);
}

}  // namespace
}  // namespace cmn_test
