#include "setup/mess.h"

#include "setup/resource.h"

BEGIN_MESSAGE_MAP(Mess, CDialog)
ON_BN_CLICKED(IDC_MESS_BUTTON, OnButton)
END_MESSAGE_MAP()

namespace {

// The dialog sits this much lower than the centre of its owner.
constexpr int kDrop = 120;

}  // namespace

Mess::Mess(UINT bitmapId) : CDialog(IDD_MESS, nullptr), bitmapId_(bitmapId) {}

Mess::~Mess() {
  // The picture control does not own a bitmap it was handed; the dialog is gone by now.
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
}

void Mess::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_MESS_PICTURE, picture_);
  DDX_Control(dx, IDC_MESS_BUTTON, button_);
}

BOOL Mess::OnInitDialog() {
  CDialog::OnInitDialog();
  bitmap_ = LoadBitmapW(AfxGetResourceHandle(), MAKEINTRESOURCEW(bitmapId_));
  picture_.SetBitmap(bitmap_);
  button_.SetButtonImage(true, IDP_SKIN_OK_BUTTON);
  button_.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
  CenterWindow();
  CRect rect;
  GetWindowRect(&rect);
  SetWindowPos(nullptr, rect.left, rect.top + kDrop, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  return TRUE;
}

void Mess::OnButton() {
  AfxGetMainWnd()->SendMessage(WM_CLOSE);
}
