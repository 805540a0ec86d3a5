// Dialogs: made from templates, run modally or modelessly, and their default procedure.
#include <winbase.h>
#include <wingdi.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "dialog_data.h"
#include "dialog_template.h"
#include "dialog_units.h"
#include "dispatch.h"
#include "geometry.h"
#include "hooks.h"
#include "message_loop.h"
#include "window.h"

namespace user {
namespace {

// Templates given by address carry no size; no real template comes near this.
constexpr size_t kIndirectTemplateLimit = size_t{1} << 20;

// An unknown atom gives null: CreateControls then fails, and the dialog class falls back to
// #32770.
const WCHAR* PredefinedClassName(WORD atom) {
  switch (atom) {
    case 0x0080:
      return u"Button";
    case 0x0081:
      return u"Edit";
    case 0x0082:
      return u"Static";
    case 0x0083:
      return u"ListBox";
    case 0x0084:
      return u"ScrollBar";
    case 0x0085:
      return u"ComboBox";
    default:
      return nullptr;
  }
}

HFONT CreateDialogFont(const DialogTemplate& t) {
  if (!t.hasFont) return nullptr;
  // Point size becomes pixels at 96 per 72: 8 points gives -MulDiv(8, 96, 72) = -11. The negative
  // height selects by character height, and a weight of 0 becomes FW_NORMAL.
  const int height = -MulDiv(t.pointSize, 96, 72);
  return CreateFontW(height, 0, 0, 0, t.weight != 0 ? t.weight : FW_NORMAL, t.italic, FALSE, FALSE,
                     t.charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, t.face.c_str());
}

// Where the dialog window goes, in the coordinates CreateWindowExW takes.
RECT PlaceDialog(const DialogTemplate& t, DWORD style, DWORD exStyle, SIZE base, HWND owner) {
  const RECT units = MakeRect(t.x, t.y, t.x + t.cx, t.y + t.cy);
  const RECT pixels = DialogUnitsToPixels(units, base);
  const RECT frame = WindowFromClientRect(MakeRect(0, 0, Width(pixels), Height(pixels)), style,
                                          exStyle, !t.menu.Empty());
  // The frame rectangle has negative left and top edges. Shifting it puts the whole window, frame
  // included, at the template position: pixels.left 30 with frame.left -3 gives a window left of
  // 30.
  RECT window = Offset(frame, pixels.left - frame.left, pixels.top - frame.top);
  // Child dialogs keep template coordinates, relative to the parent's client area.
  if (style & WS_CHILD) return window;
  if (t.style & DS_CENTER) {
    const RECT work = WorkArea();
    // DS_CENTER centres the window in the work area and ignores the template position.
    return Offset(window, work.left + (Width(work) - Width(window)) / 2 - window.left,
                  work.top + (Height(work) - Height(window)) / 2 - window.top);
  }
  // Otherwise the position is relative to the owner's client origin, unless DS_ABSALIGN keeps it
  // as given.
  if (!(t.style & DS_ABSALIGN) && owner != nullptr) {
    const POINT origin = ClientOrigin(owner);
    window = Offset(window, origin.x, origin.y);
  }
  return window;
}

bool CreateControls(HWND dialog, HINSTANCE instance, const DialogTemplate& t, SIZE base,
                    HFONT font) {
  for (const DialogItemTemplate& item : t.items) {
    std::u16string className = item.cls.name;
    if (item.cls.isId) {
      const WCHAR* name = PredefinedClassName(item.cls.id);
      if (name == nullptr) return false;
      className = name;
    }
    // A numbered title (an icon or bitmap of a static) reaches the control as 0xFFFF, id.
    WCHAR numbered[3] = {0xFFFF, item.title.id, 0};
    const WCHAR* title = item.title.isId ? numbered : item.title.name.c_str();
    std::vector<BYTE> creation;
    if (!item.creationData.empty()) {
      // Creation data is passed with its total size as a leading WORD: 6 bytes of data are sent as
      // 8 bytes whose first word is 8.
      const WORD size = static_cast<WORD>(item.creationData.size() + sizeof(WORD));
      creation.resize(size);
      std::memcpy(creation.data(), &size, sizeof(WORD));
      std::memcpy(creation.data() + sizeof(WORD), item.creationData.data(),
                  item.creationData.size());
    }
    const RECT r =
        DialogUnitsToPixels(MakeRect(item.x, item.y, item.x + item.cx, item.y + item.cy), base);
    // Controls are always children: WS_POPUP is stripped and WS_EX_NOPARENTNOTIFY added. The
    // control id travels in the HMENU argument.
    HWND control = CreateWindowExW(item.exStyle | WS_EX_NOPARENTNOTIFY, className.c_str(), title,
                                   (item.style | WS_CHILD) & ~static_cast<DWORD>(WS_POPUP), r.left,
                                   r.top, Width(r), Height(r), dialog,
                                   reinterpret_cast<HMENU>(static_cast<UINT_PTR>(item.id)),
                                   instance, creation.empty() ? nullptr : creation.data());
    // Creating a control runs its code, which may destroy the dialog; the loop stops if that
    // happens.
    if (!IsWindow(dialog)) return false;
    if (control == nullptr) {
      // With DS_NOFAILCREATE a control that fails is skipped and the rest are still made.
      if (t.style & DS_NOFAILCREATE) continue;
      return false;
    }
    // Each control gets the dialog font without a redraw.
    if (font != nullptr) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  return true;
}

HWND CreateFromTemplate(HINSTANCE instance, const DialogTemplate& t, HWND owner, DLGPROC proc,
                        LPARAM param, bool modal) {
  HFONT font = CreateDialogFont(t);
  const SIZE base = DialogBaseUnits(font);
  DWORD style = t.style;
  DWORD exStyle = t.exStyle;
  if (style & DS_MODALFRAME) exStyle |= WS_EX_DLGMODALFRAME;
  // DS_CONTROL makes the dialog a child without caption, system menu or popup style. A modal
  // dialog then loses WS_CHILD again.
  if (style & DS_CONTROL) {
    style = (style & ~static_cast<DWORD>(WS_CAPTION | WS_SYSMENU | WS_POPUP)) | WS_CHILD;
    exStyle |= WS_EX_CONTROLPARENT;
  }
  if (modal) style &= ~static_cast<DWORD>(WS_CHILD);
  const bool visible = (style & WS_VISIBLE) != 0;
  // The dialog is created hidden, so it appears only after its controls exist and WM_INITDIALOG
  // has run.
  style &= ~static_cast<DWORD>(WS_VISIBLE);
  const RECT place = PlaceDialog(t, style, exStyle, base, owner);

  std::u16string className = u"#32770";
  if (!t.cls.Empty()) {
    // A numbered class maps to a predefined class, or falls back to #32770 when the atom is
    // unknown.
    className = t.cls.isId
                    ? (PredefinedClassName(t.cls.id) ? PredefinedClassName(t.cls.id) : u"#32770")
                    : t.cls.name;
  }
  HWND dialog = CreateWindowExW(exStyle, className.c_str(), t.title.c_str(), style, place.left,
                                place.top, Width(place), Height(place), owner, nullptr, instance,
                                reinterpret_cast<LPVOID>(param));
  if (dialog == nullptr) {
    if (font != nullptr) DeleteObject(font);
    return nullptr;
  }
  // DialogOf makes the data on demand. The template font belongs to the dialog and is deleted at
  // WM_NCDESTROY.
  DialogData* data = DialogOf(dialog);
  data->font = font;
  data->ownsFont = font != nullptr;
  data->baseUnits = base;
  data->modal = modal;
  // DefDlgProcW reads the dialog procedure from this slot.
  SetWindowLongPtrW(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(proc));
  if (font != nullptr) SendMessageW(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  // On any control failure the dialog is destroyed, and the error is ERROR_CANNOT_FIND_WND_CLASS
  // whatever the cause.
  if (!CreateControls(dialog, instance, t, base, font)) {
    if (IsWindow(dialog)) DestroyWindow(dialog);
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  // The first tab-stop control goes to WM_INITDIALOG in wParam. A nonzero answer asks for the
  // focus to be put there.
  const HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
  const LRESULT setFocus =
      SendMessageW(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
  if (!IsWindow(dialog)) return nullptr;
  if (setFocus && first != nullptr && IsWindow(first)) {
    // A visible or modal dialog gets the focus now. A hidden modeless one only remembers it, and
    // RestoreDialogFocus applies it on activation.
    if (visible || modal) {
      SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
    } else {
      DialogOf(dialog)->savedFocus = first;
    }
  }
  // A dialog that EndDialog ended during WM_INITDIALOG is never shown.
  if (visible && !DialogOf(dialog)->ended) ShowWindow(dialog, SW_SHOWNORMAL);
  return IsWindow(dialog) ? dialog : nullptr;
}

// Ends a modal run however it ends (a stalled loop throws): the owner is enabled again
// before the dialog goes, so that the activation returns to it.
class ModalRun {
 public:
  // The owner's root is the window that gets disabled, and only if it was enabled; an owner
  // already disabled stays disabled afterwards.
  ModalRun(HWND dialog, HWND owner)
      : dialog_(dialog),
        owner_(owner != nullptr ? RootOf(owner) : nullptr),
        reenable_(owner_ != nullptr && IsWindowEnabled(owner_)) {
    if (reenable_) EnableWindow(owner_, FALSE);
  }
  // The owner is enabled before the dialog is destroyed, and both steps run on every exit,
  // including an exception from the loop.
  ~ModalRun() {
    if (reenable_ && IsWindow(owner_)) EnableWindow(owner_, TRUE);
    if (IsWindow(dialog_)) DestroyWindow(dialog_);
  }
  ModalRun(const ModalRun&) = delete;
  ModalRun& operator=(const ModalRun&) = delete;

 private:
  HWND dialog_;
  HWND owner_;
  bool reenable_;
};

INT_PTR RunModal(HWND dialog, HWND owner) {
  ModalRun run(dialog, owner);
  // The dialog is shown unless it has already ended or is already visible.
  if (!DialogOf(dialog)->ended && !IsWindowVisible(dialog)) ShowWindow(dialog, SW_SHOWNORMAL);
  INT_PTR result = -1;
  for (;;) {
    // The data is looked up again on each turn, because a dispatched message may destroy the
    // dialog; the result is then -1.
    DialogData* data = DialogOf(dialog);
    if (data == nullptr) break;
    if (data->ended) {
      result = data->result;
      break;
    }
    MSG msg;
    // FetchMessage waits for a message, and EndDialog posts WM_NULL to wake it.
    FetchMessage(&msg, nullptr, 0, 0, PM_REMOVE, true, "the modal dialog loop");
    if (msg.message == WM_QUIT) {
      // WM_QUIT is posted again so the outer loop also sees it, and the result stays -1.
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    // A WH_MSGFILTER hook that returns nonzero swallows the message.
    if (HooksInstalled(WH_MSGFILTER) &&
        CallHooks(WH_MSGFILTER, MSGF_DIALOGBOX, 0, reinterpret_cast<LPARAM>(&msg))) {
      continue;
    }
    // Dialog navigation gets each message first; only messages it does not take are translated and
    // dispatched.
    if (!IsDialogMessageW(dialog, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  return result;
}

std::optional<DialogTemplate> TemplateFromResource(HINSTANCE instance, LPCWSTR name) {
  HRSRC info = FindResourceW(instance, name, RT_DIALOG);
  if (info == nullptr) return std::nullopt;
  const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(instance, info)));
  // The resource size bounds the parse.
  auto parsed = ParseDialogTemplate(bytes, SizeofResource(instance, info));
  if (!parsed) SetLastError(ERROR_INVALID_DATA);
  return parsed;
}

std::optional<DialogTemplate> TemplateAt(LPCDLGTEMPLATEW dialogTemplate) {
  // A template given by address is parsed within a limit of 1 << 20 bytes.
  auto parsed =
      ParseDialogTemplate(reinterpret_cast<const BYTE*>(dialogTemplate), kIndirectTemplateLimit);
  if (!parsed) SetLastError(ERROR_INVALID_DATA);
  return parsed;
}

void RestoreDialogFocus(HWND dialog) {
  DialogData* data = DialogOf(dialog);
  HWND target = data->savedFocus;
  // The saved focus is used only while it is still a live child; otherwise the first tab-stop
  // control gets the focus.
  if (target == nullptr || !IsWindow(target) || !IsChild(dialog, target)) {
    target = GetNextDlgTabItem(dialog, nullptr, FALSE);
  }
  if (target != nullptr)
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(target), TRUE);
}

// Messages whose answer is the dialog procedure's own return value.
bool ReturnsDirectly(UINT msg) {
  // This covers the whole WM_CTLCOLOR range. For other messages a handled answer is read from
  // DWLP_MSGRESULT.
  return (msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC) || msg == WM_COMPAREITEM ||
         msg == WM_VKEYTOITEM || msg == WM_CHARTOITEM || msg == WM_QUERYDRAGICON ||
         msg == WM_INITDIALOG;
}

LRESULT DefaultDialogHandling(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  DialogData* data = DialogOf(hwnd);
  switch (msg) {
    case WM_ERASEBKGND: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      // The brush comes from WM_CTLCOLORDLG sent to the dialog itself; without a procedure answer,
      // DefWindowProcW gives the button face brush. TRUE is returned even when no brush came back.
      HBRUSH brush = reinterpret_cast<HBRUSH>(
          SendMessageW(hwnd, WM_CTLCOLORDLG, wParam, reinterpret_cast<LPARAM>(hwnd)));
      if (brush != nullptr) {
        RECT client;
        GetClientRect(hwnd, &client);
        FillRect(dc, &client, brush);
      }
      return TRUE;
    }
    case WM_CLOSE: {
      // Closing acts as a Cancel click, posted so that it arrives after the current message. A
      // disabled Cancel button only beeps, and a missing one leaves lParam null.
      HWND cancel = GetDlgItem(hwnd, IDCANCEL);
      if (cancel != nullptr && !IsWindowEnabled(cancel)) {
        MessageBeep(0);
        return 0;
      }
      PostMessageW(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                   reinterpret_cast<LPARAM>(cancel));
      return 0;
    }
    case WM_ACTIVATE:
      // Deactivation remembers the focused child, and activation gives it back.
      if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus != nullptr && IsChild(hwnd, focus)) data->savedFocus = focus;
      } else {
        RestoreDialogFocus(hwnd);
      }
      return 0;
    case WM_SETFOCUS:
      RestoreDialogFocus(hwnd);
      return 0;
    case WM_SHOWWINDOW:
      if (!wParam) {
        const HWND focus = GetFocus();
        if (focus != nullptr && IsChild(hwnd, focus)) data->savedFocus = focus;
      }
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_NEXTDLGCTL: {
      HWND target = nullptr;
      // A nonzero LOWORD(lParam) makes wParam the target handle. Otherwise a nonzero wParam moves
      // to the previous tab stop and zero to the next.
      if (LOWORD(lParam)) {
        target = reinterpret_cast<HWND>(wParam);
      } else {
        target = GetNextDlgTabItem(hwnd, GetFocus(), wParam != 0);
      }
      if (target == nullptr || !IsWindow(target)) return 0;
      SetFocus(target);
      // Controls that report DLGC_HASSETSEL get all their text selected.
      if (GetFocus() == target && (SendMessageW(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)) {
        SendMessageW(target, EM_SETSEL, 0, -1);
      }
      // The data is looked up again, because the focus change may have destroyed the dialog.
      if (DialogData* again = DialogOf(hwnd)) again->savedFocus = target;
      return 0;
    }
    case DM_GETDEFID:
      // An id set by DM_SETDEFID comes first; otherwise the first child reporting
      // DLGC_DEFPUSHBUTTON is used, and 0 means there is none.
      if (data->defaultId != 0) return MAKELRESULT(data->defaultId, DC_HASDEFID);
      for (HWND child = GetWindow(hwnd, GW_CHILD); child != nullptr;
           child = GetWindow(child, GW_HWNDNEXT)) {
        if (SendMessageW(child, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) {
          return MAKELRESULT(GetDlgCtrlID(child), DC_HASDEFID);
        }
      }
      return 0;
    case DM_SETDEFID: {
      const int old = data->defaultId;
      data->defaultId = static_cast<int>(wParam);
      // The old default button goes back to a plain push button, and the new id gets the default
      // style only if it is a non-default push button.
      if (HWND previous = old != 0 ? GetDlgItem(hwnd, old) : nullptr) {
        if (SendMessageW(previous, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) {
          SendMessageW(previous, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        }
      }
      if (HWND next = GetDlgItem(hwnd, static_cast<int>(wParam))) {
        if (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON) {
          SendMessageW(next, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        }
      }
      return TRUE;
    }
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(data->font);
    case WM_SETFONT:
      // Only the first font is kept. CreateFromTemplate stores the template font before it sends
      // WM_SETFONT, so that message changes nothing here.
      if (data->font == nullptr) data->font = reinterpret_cast<HFONT>(wParam);
      return 0;
    case WM_NCDESTROY:
      // Only a font the dialog owns is deleted.
      if (data->ownsFont && data->font != nullptr) DeleteObject(data->font);
      data->font = nullptr;
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
    case WM_QUERYDRAGICON:
      return 0;
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

DialogData* DialogOf(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr) return nullptr;
  // Any window gets DialogData on its first request, and from then on DialogRootOf counts it as a
  // dialog.
  if (!w->dialog) w->dialog = std::make_unique<DialogData>();
  return w->dialog.get();
}

HWND DialogRootOf(HWND hwnd) {
  // The outermost dialog: dialogs nested as controls belong to the one around them.
  HWND found = nullptr;
  // The walk goes up to the desktop and keeps overwriting `found`, so the outermost dialog wins.
  for (Window* w = FindWindowRecord(hwnd); w != nullptr && w->handle != DesktopHandle();
       w = FindWindowRecord(w->parent)) {
    if (w->dialog) found = w->handle;
  }
  return found;
}

}  // namespace user

using namespace user;

LRESULT WINAPI DefDlgProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = ValidWindow(hwnd);
  if (w == nullptr) return 0;
  // The data must exist before the procedure runs, because DefaultDialogHandling uses it without a
  // null check.
  DialogOf(hwnd);
  DLGPROC proc = nullptr;
  // The procedure is read only when the window has DLGWINDOWEXTRA extra bytes. DWLP_MSGRESULT is
  // cleared first so that an earlier result cannot leak into this one.
  if (w->extra.size() >= static_cast<size_t>(DLGWINDOWEXTRA)) {
    proc = reinterpret_cast<DLGPROC>(GetWindowLongPtrW(hwnd, DWLP_DLGPROC));
    SetWindowLongPtrW(hwnd, DWLP_MSGRESULT, 0);
  }
  if (proc != nullptr) {
    const INT_PTR handled = proc(hwnd, msg, wParam, lParam);
    if (!IsWindow(hwnd)) return handled;
    // A procedure that destroyed the window gets its own return value back.
    if (handled) return ReturnsDirectly(msg) ? handled : GetWindowLongPtrW(hwnd, DWLP_MSGRESULT);
    // A procedure that set the focus itself says so with FALSE: that answer stands.
    if (msg == WM_INITDIALOG) return FALSE;
  }
  // Without a procedure, WM_INITDIALOG answers TRUE, which asks for the default focus.
  if (msg == WM_INITDIALOG) return TRUE;
  return DefaultDialogHandling(hwnd, msg, wParam, lParam);
}

HWND WINAPI CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate,
                                       HWND owner, DLGPROC proc, LPARAM initParam) {
  auto t = TemplateAt(dialogTemplate);
  return t ? CreateFromTemplate(instance, *t, owner, proc, initParam, false) : nullptr;
}

HWND WINAPI CreateDialogParamW(HINSTANCE instance, LPCWSTR templateName, HWND owner, DLGPROC proc,
                               LPARAM initParam) {
  auto t = TemplateFromResource(instance, templateName);
  return t ? CreateFromTemplate(instance, *t, owner, proc, initParam, false) : nullptr;
}

INT_PTR WINAPI DialogBoxIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate,
                                       HWND owner, DLGPROC proc, LPARAM initParam) {
  auto t = TemplateAt(dialogTemplate);
  if (!t) return -1;
  HWND dialog = CreateFromTemplate(instance, *t, owner, proc, initParam, true);
  return dialog != nullptr ? RunModal(dialog, owner) : -1;
}

INT_PTR WINAPI DialogBoxParamW(HINSTANCE instance, LPCWSTR templateName, HWND owner, DLGPROC proc,
                               LPARAM initParam) {
  auto t = TemplateFromResource(instance, templateName);
  if (!t) return -1;
  HWND dialog = CreateFromTemplate(instance, *t, owner, proc, initParam, true);
  return dialog != nullptr ? RunModal(dialog, owner) : -1;
}

BOOL WINAPI EndDialog(HWND dialog, INT_PTR result) {
  DialogData* data = ValidWindow(dialog) != nullptr ? DialogOf(dialog) : nullptr;
  if (data == nullptr) return FALSE;
  // The dialog is only marked as ended here; for a modal run, RunModal sees the flag and ModalRun
  // destroys the window.
  data->ended = true;
  data->result = result;
  // Wakes a modal loop that waits for a message.
  PostMessageW(dialog, WM_NULL, 0, 0);
  return TRUE;
}

HWND WINAPI GetDlgItem(HWND dialog, int id) {
  Window* w = ValidWindow(dialog);
  if (w == nullptr) return nullptr;
  for (HWND child : w->children) {
    Window* c = FindWindowRecord(child);
    // Only direct children are searched, and the first one with the id wins.
    if (c != nullptr && static_cast<int>(c->id) == id) return child;
  }
  SetLastError(ERROR_CONTROL_ID_NOT_FOUND);
  return nullptr;
}

int WINAPI GetDlgCtrlID(HWND hwnd) {
  Window* w = ValidWindow(hwnd);
  // Windows that are not children have id 0.
  return w != nullptr && (w->style & WS_CHILD) ? static_cast<int>(w->id) : 0;
}

BOOL WINAPI SetDlgItemTextW(HWND dialog, int id, LPCWSTR text) {
  HWND item = GetDlgItem(dialog, id);
  return item != nullptr ? SetWindowTextW(item, text) : FALSE;
}

UINT WINAPI GetDlgItemTextW(HWND dialog, int id, LPWSTR text, int maxCount) {
  HWND item = GetDlgItem(dialog, id);
  if (item == nullptr) {
    // A missing item leaves an empty string in the buffer.
    if (text != nullptr && maxCount > 0) text[0] = 0;
    return 0;
  }
  return static_cast<UINT>(GetWindowTextW(item, text, maxCount));
}

BOOL WINAPI SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
  const std::string digits =
      isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
  std::u16string text(digits.begin(), digits.end());
  return SetDlgItemTextW(dialog, id, text.c_str());
}

UINT WINAPI GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
  WCHAR buffer[64] = {};
  if (translated != nullptr) *translated = FALSE;
  GetDlgItemTextW(dialog, id, buffer, 64);
  const WCHAR* p = buffer;
  while (*p == u' ') ++p;
  bool negative = false;
  // A sign is accepted only when isSigned is set; unsigned "-5" stops at the digit check and gives
  // 0.
  if (isSigned && (*p == u'-' || *p == u'+')) negative = *p++ == u'-';
  if (*p < u'0' || *p > u'9') return 0;
  int64_t value = 0;
  for (; *p >= u'0' && *p <= u'9'; ++p) {
    value = value * 10 + (*p - u'0');
    // More than 32 bits fails: "4294967296" gives 0 with translated FALSE.
    if (value > 0xFFFFFFFFLL) return 0;
  }
  while (*p == u' ') ++p;
  // Trailing text other than spaces fails: "12a" gives 0.
  if (*p != 0) return 0;
  if (negative) value = -value;
  // Signed results must fit an int: "-5" comes back as 0xFFFFFFFB with translated TRUE.
  if (isSigned && (value < INT32_MIN || value > INT32_MAX)) return 0;
  if (translated != nullptr) *translated = TRUE;
  return static_cast<UINT>(value);
}

LRESULT WINAPI SendDlgItemMessageW(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
  HWND item = GetDlgItem(dialog, id);
  return item != nullptr ? SendMessageW(item, msg, wParam, lParam) : 0;
}

BOOL WINAPI CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND item = GetDlgItem(dialog, id);
  if (item == nullptr) return FALSE;
  SendMessageW(item, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT WINAPI IsDlgButtonChecked(HWND dialog, int id) {
  HWND item = GetDlgItem(dialog, id);
  return item != nullptr ? static_cast<UINT>(SendMessageW(item, BM_GETCHECK, 0, 0)) : 0;
}

BOOL WINAPI CheckRadioButton(HWND dialog, int first, int last, int check) {
  if (ValidWindow(dialog) == nullptr) return FALSE;
  // Ids in the range that are missing are skipped. A check id outside the range unchecks all of
  // them.
  for (int id = first; id <= last; ++id) {
    if (HWND item = GetDlgItem(dialog, id)) {
      SendMessageW(item, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
    }
  }
  return TRUE;
}

BOOL WINAPI MapDialogRect(HWND dialog, LPRECT rect) {
  DialogData* data = ValidWindow(dialog) != nullptr ? DialogOf(dialog) : nullptr;
  if (data == nullptr || rect == nullptr) return FALSE;
  *rect = DialogUnitsToPixels(*rect, data->baseUnits);
  return TRUE;
}

LONG WINAPI GetDialogBaseUnits(void) {
  // The base units are those of the default font, not of any dialog.
  const SIZE base = DialogBaseUnits(nullptr);
  return MAKELONG(base.cx, base.cy);
}
