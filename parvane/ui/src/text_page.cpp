#include "parvane/ui/text_page.h"

#include "parvane/ui/main_frame.h"
#include "parvane/ui/resource.h"

IMPLEMENT_DYNAMIC(c_text, CDialog)

BEGIN_MESSAGE_MAP(c_text, CDialog)
ON_EN_CHANGE(IDC_TEXT_EDIT, OnTextChange)
END_MESSAGE_MAP()

c_text::c_text() : CDialog(IDD_TEXT_PAGE) {}

void c_text::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_TEXT_EDIT, m_strText);
}

void c_text::OnTextChange() {
  UpdateData(TRUE);
  if (m_pMainFrame) m_pMainFrame->RenderQr();
}
