#include "parvane/ui/card_page.h"

#include "parvane/ui/resource.h"

IMPLEMENT_DYNAMIC(c_card, CDialog)

c_card::c_card() : CDialog(IDD_CARD_PAGE) {}

void c_card::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_CARD_REAL_CONTENT, m_strRealContent);
}
