/*
 * Builds the plug-in page: three skinned buttons, one tick box per host-table row, and a centred
 * line naming the versions that were not found; its buttons then run install or uninstall.
 * CreatePage fixes the order: buttons first, then detection fills the shared HostTable(), then the
 * boxes are made and laid out from its found flags. OnInstall and OnUninstall pass HostTable() and
 * TickedBoxes() together, so box i must stand for table row i. Both stop early with the
 * host-running picture when the host's process is listed. Otherwise they show the success picture
 * or, when anything was left undone, an error box naming it.
 */
#include "setup/page_a2a.h"

#include "author_link.h"
#include "host_detection.h"
#include "install_plan.h"
#include "not_done_message.h"
#include "setup/mess.h"
#include "setup/resource.h"
#include "skin/skin_toolkit.h"
#include "system_checks.h"

BEGIN_MESSAGE_MAP(PageA2A, CTabPage)
ON_BN_CLICKED(IDC_INSTALL, OnInstall)
ON_BN_CLICKED(IDC_UNINSTALL, OnUninstall)
ON_BN_CLICKED(IDC_AUTHOR_LINK, OnAuthorLink)
END_MESSAGE_MAP()

namespace {

constexpr DWORD kButtonStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | BS_NOTIFY;
constexpr DWORD kBoxStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kX7 = 3;  // offered unticked even when found
constexpr int kBoxTop = 105;
constexpr int kBoxWidth = 60;
constexpr int kBoxHeight = 20;
constexpr const char16_t* kMissingSentence = u"支持CorelDRAW版本X4以上所有，本机未检测到";
constexpr const char16_t* kAdministratorWarning = u"WIN8、WIN2008系统，请以管理员身份运行本安装！";

// Runs the result dialog modally. Its button closes the main window; the dialog's other exits
// return here.
void ShowResult(UINT bitmapId) {
  Mess result(bitmapId);
  result.DoModal();
}

// The success picture only when everything was done; otherwise what was not.
void ShowOutcome(Operation operation, const NotDone& notDone, UINT successBitmap) {
  if (notDone.empty()) {
    ShowResult(successBitmap);
  } else {
    AfxMessageBox(NotDoneMessage(operation, notDone).c_str(), MB_OK | MB_ICONERROR);
  }
}

}  // namespace

PageA2A::PageA2A() = default;
PageA2A::~PageA2A() = default;

BOOL PageA2A::CreatePage(CWnd* parent) {
  if (!CreateEx(0, u"#32770", u"", WS_CHILD | WS_CLIPSIBLINGS, CRect(0, 0, 500, 300), parent, 0))
    return FALSE;
  CreateButtons();
  // The same code drives detection and the warning below. By the version-code test, NT 6.1 gives
  // 5, 6.2 gives 6, and 6.3 or later give 0.
  const int osCode = GetOsVersionCode();
  // Detection fills HostTable() in place and must come before CreateBoxes and LayOutBoxes, which
  // read its rows by index.
  DetectHostVersions(HostTable(), osCode);
  CreateBoxes();
  // Hiding the boxes of versions not found also returns their labels, joined, for the sentence
  // below.
  const std::u16string missing = LayOutBoxes();

  missingVersions_.Create((kMissingSentence + missing).c_str(),
                          WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_CENTERIMAGE | SS_EDITCONTROL,
                          CRect(2, 135, 508, 165), this, IDC_MISSING_VERSIONS);
  missingVersions_.SetTextColour(kWhite);
  missingVersions_.SetTransparent(true);
  missingVersions_.SetCentred(true);

  bool anyFound = false;
  // anyFound stays false only when every row has a zero found flag.
  for (const HostEntry& entry : HostTable()) anyFound = anyFound || entry.found != 0;
  if (!anyFound && osCode >= 5) AfxMessageBox(kAdministratorWarning, MB_OK);

  // Applied last so that every child created above, the boxes and the label included, gets the
  // stock GUI font.
  SetFontRecursive(m_hWnd, static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
  return TRUE;
}

void PageA2A::CreateButtons() {
  const struct {
    CSkinButton& button;
    int id;
    const char16_t* caption;
    CRect rect;
    bool frameMode;
    UINT picture;
  } buttons[] = {
      {install_, IDC_INSTALL, u"", CRect(170, 0, 330, 40), false, IDP_SKIN_INSTALL},
      {authorLink_, IDC_AUTHOR_LINK, u"作者博客", CRect(170, 65, 250, 85), true,
       IDP_SKIN_SMALL_BUTTON},
      {uninstall_, IDC_UNINSTALL, u"卸载插件", CRect(250, 65, 330, 85), true,
       IDP_SKIN_SMALL_BUTTON},
  };
  for (const auto& b : buttons) {
    b.button.Create(b.caption, kButtonStyle, b.rect, this, static_cast<UINT>(b.id));
    // The install button has an empty caption and only draws its picture, so it gets no text
    // colour.
    if (*b.caption != u'\0') b.button.SetButtonTextColor(kWhite);
    b.button.SetButtonImage(b.frameMode, b.picture);
    b.button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
  }
}

void PageA2A::CreateBoxes() {
  // Box i takes its caption and control id from kHostVersionRows[i]; LayOutBoxes and TickedBoxes
  // use the same i for the host table.
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    boxes_[i] = std::make_unique<CDibCheckButton>();
    boxes_[i]->Create(kHostVersionRows[i].caption, kBoxStyle, CRect(0, 0, kBoxWidth, kBoxHeight),
                      this, static_cast<UINT>(kHostVersionRows[i].boxId));
  }
}

std::u16string PageA2A::LayOutBoxes() {
  const std::vector<HostEntry>& table = HostTable();
  int found = 0;
  for (const HostEntry& entry : table) found += entry.found != 0;
  // Sets the left edge of the first found box: with three found, x = (500 - 180) / 2 - 40 = 120.
  int x = (500 - 60 * found) / 2 - 40;
  std::u16string missing;
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    CDibCheckButton& box = *boxes_[i];
    const bool isFound = table[i].found != 0;
    box.EnableWindow(isFound);
    // A found box starts ticked, except the one at kX7. A box not found is unticked and disabled,
    // so it cannot be chosen.
    box.SendMessage(BM_SETCHECK, isFound && i != kX7 ? BST_CHECKED : BST_UNCHECKED);
    box.SetTextColours(kWhite, kWhite);
    box.Invalidate();
    if (isFound) {
      box.MoveWindow(x, kBoxTop, kBoxWidth, kBoxHeight);
      // Boxes up to index kX7 advance x by 60 and later ones by 80. With rows 0, 2 and 5 found,
      // the boxes sit at 120, 180 and 240.
      x += i <= kX7 ? 60 : 80;
    } else {
      box.ShowWindow(SW_HIDE);
      missing += kHostVersionRows[i].missingLabel;
    }
  }
  return missing;
}

std::vector<bool> PageA2A::TickedBoxes() const {
  std::vector<bool> ticked;
  for (const auto& box : boxes_)
    ticked.push_back(box && box->SendMessage(BM_GETCHECK) == BST_CHECKED);
  return ticked;
}

void PageA2A::OnInstall() {
  // Nothing is written or deleted while the host runs. The name match is exact and case-sensitive.
  if (IsProcessRunning(kHostImageName)) {
    ShowResult(IDB_RESULT_HOST_RUNNING);
    return;
  }
  // Data files come first, so their unwritten paths head the list, ahead of the plug-in paths.
  NotDone notDone = InstallDataFiles();
  // Plug-ins are installed whatever happened to the data files, and both lists go into one
  // message.
  const NotDone plugins = InstallPlugins(HostTable(), TickedBoxes());
  notDone.insert(notDone.end(), plugins.begin(), plugins.end());
  ShowOutcome(Operation::Install, notDone, IDB_RESULT_INSTALLED);
}

void PageA2A::OnUninstall() {
  if (IsProcessRunning(kHostImageName)) {
    ShowResult(IDB_RESULT_HOST_RUNNING);
    return;
  }
  ShowOutcome(Operation::Uninstall, UninstallPlugins(HostTable(), TickedBoxes()),
              IDB_RESULT_UNINSTALLED);
}

void PageA2A::OnAuthorLink() {
  OpenAuthorLink();
}
