/*
 * Records what the controls under test send their parent, so tests can check notifications,
 * commands and scroll messages. A single static Recorder holds the notes and an optional answer
 * callback. Every ComctlTest binds notes_ and answer_ to it, so ParentProc, which has no fixture
 * pointer, and the test see the same data. SetUp must run before MakeControl, because it registers
 * the parent class and creates parent_, which controls become children of. ParentProc offers each
 * message to the answer callback first, then records WM_NOTIFY through FromNotify, plus WM_COMMAND
 * and scroll messages.
 */
#include "comctl_fixture.h"

#include <gdi/surface.h>

namespace comctl_test {
namespace {

struct Recorder {
  std::vector<Note> notes;
  Answer answer;
};

// A function-local static created on first use and shared by every test and by ParentProc.
Recorder& Recorded() {
  static Recorder recorder;
  return recorder;
}

Note FromNotify(const NMHDR& header) {
  Note note;
  note.message = WM_NOTIFY;
  note.from = header.hwndFrom;
  note.code = header.code;
  WCHAR className[32] = {};
  GetClassNameW(header.hwndFrom, className, 32);
  // The click and custom-draw codes below are sent by other classes too, so the class name decides
  // whether the header may be read as a list-view structure.
  const bool listView = std::u16string(className) == WC_LISTVIEWW;
  // Each header is the first member of a larger structure chosen by its code, so it is cast to
  // that structure to copy the fields tests check; other codes keep only sender and code.
  switch (header.code) {
    case LVN_ITEMCHANGING:
    case LVN_ITEMCHANGED:
    case LVN_INSERTITEM:
    case LVN_DELETEITEM:
    case LVN_COLUMNCLICK: {
      const auto& r = reinterpret_cast<const NMLISTVIEW&>(header);
      note.item = r.iItem;
      note.subItem = r.iSubItem;
      note.newState = r.uNewState;
      note.oldState = r.uOldState;
      break;
    }
    case NM_CLICK:
    case NM_DBLCLK:
    case NM_RCLICK:
    case LVN_ITEMACTIVATE:
      if (listView) {
        const auto& r = reinterpret_cast<const NMITEMACTIVATE&>(header);
        note.item = r.iItem;
        note.subItem = r.iSubItem;
        note.point = r.ptAction;
        note.keyFlags = r.uKeyFlags;
      }
      break;
    case LVN_BEGINLABELEDITW:
    case LVN_ENDLABELEDITW: {
      const auto& r = reinterpret_cast<const NMLVDISPINFOW&>(header);
      note.item = r.item.iItem;
      // textNull tells a null pszText apart from an empty one, which note.text alone cannot show.
      note.textNull = r.item.pszText == nullptr;
      if (!note.textNull) note.text = r.item.pszText;
      break;
    }
    case NM_CUSTOMDRAW:
      if (listView) {
        const auto& r = reinterpret_cast<const NMLVCUSTOMDRAW&>(header);
        note.stage = r.nmcd.dwDrawStage;
        note.item = static_cast<int>(r.nmcd.dwItemSpec);
        note.subItem = r.iSubItem;
      }
      break;
    case UDN_DELTAPOS: {
      const auto& r = reinterpret_cast<const NMUPDOWN&>(header);
      note.pos = r.iPos;
      note.delta = r.iDelta;
      break;
    }
    case CBEN_INSERTITEM:
    case CBEN_DELETEITEM: {
      const auto& r = reinterpret_cast<const NMCOMBOBOXEXW&>(header);
      note.item = static_cast<int>(r.ceItem.iItem);
      if (r.ceItem.pszText != nullptr) note.text = r.ceItem.pszText;
      break;
    }
    default:
      break;
  }
  return note;
}

LRESULT CALLBACK ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Recorder& r = Recorded();
  // The callback sees every message first, and a returned value replaces the default handling.
  // Answered WM_NOTIFY is still recorded, so a test can both answer a notification and check it;
  // other answered messages are not recorded.
  if (r.answer) {
    if (std::optional<LRESULT> answered = r.answer(msg, wParam, lParam)) {
      if (msg == WM_NOTIFY) r.notes.push_back(FromNotify(*reinterpret_cast<const NMHDR*>(lParam)));
      return *answered;
    }
  }
  switch (msg) {
    case WM_NOTIFY:
      r.notes.push_back(FromNotify(*reinterpret_cast<const NMHDR*>(lParam)));
      return 0;
    case WM_COMMAND: {
      Note note;
      note.message = WM_COMMAND;
      note.from = reinterpret_cast<HWND>(lParam);
      note.code = HIWORD(wParam);
      note.item = LOWORD(wParam);
      r.notes.push_back(note);
      return 0;
    }
    case WM_VSCROLL:
    case WM_HSCROLL: {
      Note note;
      note.message = msg;
      note.from = reinterpret_cast<HWND>(lParam);
      note.code = LOWORD(wParam);
      // Cast through short so a negative position is recorded as negative: a high word of 0xFFFD
      // becomes -3.
      note.pos = static_cast<short>(HIWORD(wParam));
      r.notes.push_back(note);
      return 0;
    }
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

// Binding the references to the shared recorder lets ParentProc's records appear in notes_ and a
// test's callback reach ParentProc.
ComctlTest::ComctlTest() : notes_(Recorded().notes), answer_(Recorded().answer) {}

void ComctlTest::SetUp() {
  desktop::ResetDesktop();
  notes_.clear();
  // A callback left by the previous test is cleared before any window is created.
  answer_ = nullptr;
  const INITCOMMONCONTROLSEX icc{sizeof(INITCOMMONCONTROLSEX),
                                 ICC_WIN95_CLASSES | ICC_USEREX_CLASSES};
  ASSERT_TRUE(InitCommonControlsEx(&icc));
  WNDCLASSW wc{};
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = ParentProc;
  wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  wc.lpszClassName = u"ComctlTestParent";
  ASSERT_NE(RegisterClassW(&wc), 0);
  parent_ =
      CreateWindowExW(0, u"ComctlTestParent", u"parent", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN,
                      100, 100, 500, 400, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(parent_, nullptr);
}

void ComctlTest::TearDown() {
  // answer_ is cleared first, so any message ParentProc gets during the reset takes the default
  // path and not the test's callback.
  answer_ = nullptr;
  desktop::ResetDesktop();
  notes_.clear();
}

HWND ComctlTest::MakeControl(LPCWSTR className, DWORD style, RECT rect, int id, LPCWSTR text) {
  // WS_CHILD and WS_VISIBLE are always added, and the id goes in the menu argument, where child
  // windows take it.
  return CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                         rect.right - rect.left, rect.bottom - rect.top, parent_,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

std::vector<Note> ComctlTest::NotesOf(UINT code) const {
  std::vector<Note> out;
  for (const Note& n : notes_) {
    if (n.message == WM_NOTIFY && n.code == code) out.push_back(n);
  }
  return out;
}

std::vector<UINT> ComctlTest::Codes() const {
  std::vector<UINT> out;
  for (const Note& n : notes_) {
    // Custom-draw notes are left out because they come with each paint and would make order checks
    // depend on painting.
    if (n.message == WM_NOTIFY && n.code != NM_CUSTOMDRAW) out.push_back(n.code);
  }
  return out;
}

POINT ScreenPoint(HWND hwnd, POINT client) {
  ClientToScreen(hwnd, &client);
  return client;
}

POINT ScreenCentre(HWND hwnd, const RECT& rect) {
  return ScreenPoint(hwnd, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

COLORREF PixelAt(HWND hwnd, POINT client) {
  // UpdateWindow and the message pump let pending painting finish before the screen pixel is read.
  UpdateWindow(hwnd);
  desktop::PumpMessages();
  return gdi::GetSurfacePixel(ScreenPoint(hwnd, client));
}

}  // namespace comctl_test
