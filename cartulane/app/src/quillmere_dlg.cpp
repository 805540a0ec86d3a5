/*
 * Runs the one dialog. Each paste command first pulls the edit fields into members and then
 * rebuilds the list through RebuildTable. That wraps the list as a ListTable and undoes the change
 * if memory runs out. The fields are pushed back to the controls afterwards. The export folder and
 * file name come from the settings file at start-up and are written back on close. While
 * minimised, the dialog draws its own icon.
 */
#include "cartulane_app/quillmere_dlg.h"

#include <cartulane/ansi_text.h>
#include <cartulane/export_text.h>
#include <cartulane/fill_down.h>
#include <cartulane/paste.h>
#include <cartulane/picture_match.h>
#include <cartulane/quantity.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstring>
#include <new>
#include <optional>
#include <vector>

#include "list_snapshot.h"
#include "list_table.h"
#include "settings_file.h"

namespace {

constexpr const WCHAR* kFolderBrowserTitle = u"从下面选择文件或文件夹:";
constexpr const WCHAR* kNoPictureFolder = u"请先设置好搜索路径";
constexpr const WCHAR* kOutOfMemory = u"内存不足，无法完成。表格未改变。";

void ReportOutOfMemory() {
  AfxMessageBox(kOutOfMemory, MB_ICONEXCLAMATION | MB_OK);
}

// Draws `icon` at (x, y) as icons are composed: its mask ANDed in, then its colours XORed.
void DrawIconAt(CDC& dc, int x, int y, HICON icon) {
  ICONINFO info{};
  if (!::GetIconInfo(icon, &info)) return;
  BITMAP size{};
  ::GetObjectW(info.hbmMask, sizeof size, &size);
  // A mask-only icon stores its AND and XOR halves stacked in one bitmap twice the icon's height,
  // so only half of it is the icon.
  const int height = info.hbmColor ? size.bmHeight : size.bmHeight / 2;
  CDC memory;
  memory.CreateCompatibleDC(&dc);
  const HGDIOBJ old = memory.SelectObject(info.hbmMask);
  dc.BitBlt(x, y, size.bmWidth, height, &memory, 0, 0, SRCAND);
  if (info.hbmColor) {
    memory.SelectObject(info.hbmColor);
    dc.BitBlt(x, y, size.bmWidth, height, &memory, 0, 0, SRCINVERT);
  }
  // The original bitmap is put back before the icon's bitmaps are deleted, since a bitmap still
  // selected into a DC cannot be deleted.
  memory.SelectObject(old);
  ::DeleteObject(info.hbmMask);
  if (info.hbmColor) ::DeleteObject(info.hbmColor);
}

}  // namespace

BEGIN_MESSAGE_MAP(CQuillmereDlg, CDialogEx)
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_WM_CLOSE()
ON_BN_CLICKED(IDC_PASTE_AS_IS, PasteAsIs)
ON_BN_CLICKED(IDC_FILL_DOWN, FillDownPaste)
ON_BN_CLICKED(IDC_REPEAT_BY_QUANTITY, ExpandByQuantityPaste)
ON_BN_CLICKED(IDC_MATCH_PICTURES, CollectPictureTitles)
ON_BN_CLICKED(IDC_EXPORT, ExportTable)
ON_BN_CLICKED(IDC_CHOOSE_EXPORT_FOLDER, ChooseExportFolder)
ON_BN_CLICKED(IDC_CHOOSE_PICTURE_FOLDER, ChoosePictureFolder)
END_MESSAGE_MAP()

CQuillmereDlg::CQuillmereDlg(CWnd* parent) : CDialogEx(IDD_CARTULANE_DIALOG, parent) {
  m_hIcon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
}

void CQuillmereDlg::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  DDX_Control(dx, IDC_TABLE, m_list);
  DDX_Text(dx, IDC_XLSPATH, m_xlspath);
  DDX_Text(dx, IDC_FILENAME, m_filename);
  DDX_Text(dx, IDC_REPORT, m_report);
  DDX_Text(dx, IDC_PICPATH, m_picpath);
}

BOOL CQuillmereDlg::OnInitDialog() {
  CDialogEx::OnInitDialog();
  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);
  InitTable();
  // The edits are pulled into the members first; LoadSettings then replaces two of them, and the
  // next call shows the result.
  UpdateData(TRUE);
  // Clearing single selection lets several rows be selected at once.
  m_list.ModifyStyle(LVS_SINGLESEL, 0);
  LoadSettings();
  UpdateData(FALSE);
  return TRUE;  // the framework's default focus
}

void CQuillmereDlg::InitTable() {
  CRect client;
  m_list.GetClientRect(&client);
  const int width = client.Width();
  m_list.ModifyStyle(0, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LVS_REPORT |
                            LVS_SHOWSELALWAYS);
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);

  m_list.SetColumnKind(0, ListCtrlEx::Text);
  m_list.InsertColumn(0, u"序号", LVCFMT_CENTER, 40);
  const WCHAR* const contentColumns[] = {u"内容", u"内容1", u"内容2"};
  for (int column = 1; column <= 3; ++column) {
    m_list.SetColumnKind(column, ListCtrlEx::Edit);
    // Each content column gets the client width minus 50; for example, a 400-pixel client gives
    // 350-pixel content columns, wider than the visible area.
    m_list.InsertColumn(column, contentColumns[column - 1], LVCFMT_CENTER, width - 50);
  }
  // This replaces the whole extended style rather than adding to it, leaving only full-row select
  // and grid lines.
  m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);

  m_list.DeleteAllItems();
  for (int row = 0; row < 10; ++row) {
    CString number;
    number.Format(u"%d", row + 1);
    m_list.InsertItem(row, number);
    m_list.SetItemText(row, 1, u"");
  }
  m_list.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  m_list.ShowWindow(SW_SHOW);
}

// ---- Settings ----

void CQuillmereDlg::LoadSettings() {
  m_xlspath = cartulane::ReadSetting(u"m_xlspath");
  m_filename = cartulane::ReadSetting(u"m_filename");
}

void CQuillmereDlg::SaveSettings() {
  // The fields are read from the controls first, so text typed since the last command is what gets
  // saved.
  UpdateData(TRUE);
  cartulane::WriteSetting(u"m_xlspath", m_xlspath);
  cartulane::WriteSetting(u"m_filename", m_filename);
}

void CQuillmereDlg::OnClose() {
  SaveSettings();
  CDialogEx::OnClose();
}

// ---- Clipboard and pastes ----

CString CQuillmereDlg::ReadClipboardText() {
  CString text;
  // If another window holds the clipboard, the result is empty, the same as having no text.
  if (!::OpenClipboard(m_hWnd)) return text;
  if (const HANDLE data = ::GetClipboardData(CF_TEXT)) {
    if (const auto* bytes = static_cast<const char*>(::GlobalLock(data))) {
      // The text ends at its zero, and never beyond the memory block that holds it.
      text = cartulane::FromAnsi({bytes, ::strnlen(bytes, ::GlobalSize(data))});
      ::GlobalUnlock(data);
    }
  }
  ::CloseClipboard();
  return text;
}

bool CQuillmereDlg::RebuildTable(const std::function<void(cartulane::Table&)>& command) {
  if (cartulane::RunKeepingTheList(m_list, command)) return true;
  ReportOutOfMemory();
  return false;
}

void CQuillmereDlg::PasteAsIs() {
  UpdateData(TRUE);
  RebuildTable(
      [this](cartulane::Table& table) { cartulane::PasteAsIs(table, ReadClipboardText()); });
  UpdateData(FALSE);
}

void CQuillmereDlg::FillDownPaste() {
  UpdateData(TRUE);
  RebuildTable(
      [this](cartulane::Table& table) { cartulane::FillDownPaste(table, ReadClipboardText()); });
  UpdateData(FALSE);
}

void CQuillmereDlg::ExpandByQuantityPaste() {
  UpdateData(TRUE);
  bool expanded = true;
  // `expanded` is set only when the command runs to its end; it is read only when `done` is true.
  const bool done = RebuildTable([&](cartulane::Table& table) {
    expanded = cartulane::ExpandByQuantityPaste(table, ReadClipboardText());
  });
  // The command finished but refused the expansion because the totals went over the limits. The
  // message gives both limits.
  if (done && !expanded) {
    CString message;
    message.Format(u"数量合计超过 %d 行或 %d 个字符，无法生成。表格未改变。",
                   static_cast<int>(cartulane::kMaxExpandedLines),
                   static_cast<int>(cartulane::kMaxExpandedText));
    AfxMessageBox(message, MB_ICONEXCLAMATION | MB_OK);
  }
  UpdateData(FALSE);
}

void CQuillmereDlg::CollectPictureTitles() {
  UpdateData(TRUE);
  std::optional<std::vector<CString>> titles;
  try {
    // An empty optional means there is no usable picture folder. If memory runs out here, the
    // command returns before the list is touched.
    titles = cartulane::PictureTitles(m_picpath);
  } catch (const std::bad_alloc&) {
    return ReportOutOfMemory();
  }
  if (!titles) {
    AfxMessageBox(kNoPictureFolder, MB_ICONEXCLAMATION | MB_OK);
    return;
  }
  RebuildTable([&](cartulane::Table& table) {
    cartulane::MatchPicturesPaste(table, ReadClipboardText(), *titles);
  });
}

// ---- Export ----

void CQuillmereDlg::ExportTable() {
  UpdateData(TRUE);
  try {
    // The text is built before the file name is worked out, so running out of memory while
    // building it leaves no file written.
    const CString text = cartulane::BuildExportText(cartulane::ListTable(m_list));
    UpdateData(TRUE);
    const CString fileName = cartulane::ExportFileName(m_xlspath, m_filename);
    // A file that cannot be written raises the framework's file exception, which ends the
    // command with the framework's file-error message.
    cartulane::WriteUnicodeText(fileName, text);
    if (cartulane::ShouldOpenExport(fileName)) {
      ::ShellExecuteW(nullptr, u"open", fileName, nullptr, nullptr, SW_SHOWNORMAL);
    }
  } catch (const std::bad_alloc&) {
    ReportOutOfMemory();
  }
}

// ---- Folder pickers ----

void CQuillmereDlg::ChooseExportFolder() {
  ChooseFolder(m_xlspath);
}

void CQuillmereDlg::ChoosePictureFolder() {
  ChooseFolder(m_picpath);
}

// The fields are read first so that UpdateData(FALSE) at the end does not overwrite what the user
// typed into other edits.
void CQuillmereDlg::ChooseFolder(CString& target) {
  UpdateData(TRUE);
  BROWSEINFOW browse{};
  browse.hwndOwner = m_hWnd;
  browse.lpszTitle = kFolderBrowserTitle;
  // Files can be picked as well as folders, so `target` may end up naming a file.
  browse.ulFlags = BIF_BROWSEINCLUDEFILES;
  const PIDLIST_ABSOLUTE item = ::SHBrowseForFolderW(&browse);
  if (item == nullptr) return;
  // An item outside the file system leaves the buffer as it was made: empty.
  WCHAR path[MAX_PATH] = {};
  ::SHGetPathFromIDListW(item, path);
  ::ILFree(item);
  // When the item is outside the file system, `target` becomes empty.
  target = path;
  UpdateData(FALSE);
}

// ---- Icon ----

void CQuillmereDlg::OnPaint() {
  // Only the minimised window needs its icon painted by hand; otherwise the dialog paints as
  // usual.
  if (!IsIconic()) {
    CDialogEx::OnPaint();
    return;
  }
  CPaintDC dc(this);
  // Lets the minimised window's background be erased before the icon is drawn over it.
  SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
  CRect client;
  GetClientRect(&client);
  // The icon is centred, rounding up; for example, a 36-wide client and a 32-wide icon give x =
  // (36 - 32 + 1) / 2 = 2.
  const int x = (client.Width() - ::GetSystemMetrics(SM_CXICON) + 1) / 2;
  const int y = (client.Height() - ::GetSystemMetrics(SM_CYICON) + 1) / 2;
  DrawIconAt(dc, x, y, m_hIcon);
}

HCURSOR CQuillmereDlg::OnQueryDragIcon() {
  return static_cast<HCURSOR>(m_hIcon);
}
