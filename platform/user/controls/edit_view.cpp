// How an edit control shows its text: the formatting rectangle, its lines, scrolling,
// the caret and the painting.
#include <algorithm>
#include <memory>

#include "edit.h"

namespace user {

// Only a single-line control masks its text. The mask has the same length as the buffer, so
// positions in `shown` are buffer positions.
std::u16string Edit::DisplayText() const {
  if (passwordChar_ == 0 || Multiline()) return buffer_.Text();
  return std::u16string(buffer_.Length(), passwordChar_);
}

// The measuring DC is held by a shared_ptr inside the lambda, so it stays alive for as long as any
// copy of the returned MeasureText does.
MeasureText Edit::Measurer() const {
  auto dc = std::make_shared<MeasuringDC>(Font());
  return [dc](std::u16string_view text) { return TextWidth(dc->Hdc(), text); };
}

// A custom rectangle overrides both the margins and the vertical centring.
RECT Edit::FormatRect() const {
  if (hasCustomRect_) return customRect_;
  RECT r = ClientRect();
  r.left += leftMargin_;
  // The right edge is never allowed left of the left edge, so widths computed from this rectangle
  // are never negative.
  r.right = std::max(r.left, r.right - rightMargin_);
  // A single line sits in the middle of a field taller than it.
  if (!Multiline()) {
    // Example: a client 30 pixels high with a 16-pixel line gives spare 14, so the line occupies
    // top+7 to top+23.
    const int spare = std::max(0, static_cast<int>(r.bottom - r.top) - lineHeight_);
    r.top += spare / 2;
    r.bottom = r.top + lineHeight_;
  }
  return r;
}

int Edit::VisibleLines() const {
  const RECT r = FormatRect();
  // Counts only whole lines, with at least one: for example, 50 / 16 gives 3.
  return std::max(1, static_cast<int>(r.bottom - r.top) / lineHeight_);
}

void Edit::Relayout() {
  MeasuringDC dc(Font());
  // lineHeight_ must be updated before FormatRect, which uses it to centre a single line.
  lineHeight_ = LineHeight(dc.Hdc());
  const RECT r = FormatRect();
  const std::u16string shown = DisplayText();
  // A single line shows line breaks the program put in as characters of that line.
  lines_ = Multiline() ? LayoutLines(shown, Wraps(), r.right - r.left, Measurer())
                       : std::vector<EditLine>{EditLine{0, shown.size(), shown.size()}};
  // The clamp is needed because the text may now have fewer lines. lines_ always holds at least
  // one line, so the upper bound is never below 0.
  firstLine_ = std::clamp(firstLine_, 0, static_cast<int>(lines_.size()) - 1);
  UpdateScrollBar();
}

// Tests a proposed text without touching the buffer. With auto-scroll in the relevant direction,
// any text is accepted.
bool Edit::Fits(const std::u16string& text) const {
  const RECT r = FormatRect();
  const MeasureText measure = Measurer();
  if (!Multiline()) {
    if (Style() & ES_AUTOHSCROLL) return true;
    const std::u16string shown =
        passwordChar_ != 0 ? std::u16string(text.size(), passwordChar_) : text;
    // The masked text is measured, because that is what would be drawn.
    return measure(shown) <= r.right - r.left;
  }
  if (Style() & ES_AUTOVSCROLL) return true;
  return LayoutLines(text, Wraps(), r.right - r.left, measure).size() <=
         static_cast<size_t>(VisibleLines());
}

int Edit::LineOrigin(size_t line) const {
  const DWORD align = Style() & (ES_CENTER | ES_RIGHT);
  // ES_LEFT is zero, so this matches when neither centre nor right alignment is set.
  if (align == ES_LEFT || line >= lines_.size()) return 0;
  const RECT r = FormatRect();
  const std::u16string shown = DisplayText();
  const EditLine& l = lines_[line];
  const int spare =
      (r.right - r.left) - Measurer()(std::u16string_view(shown).substr(l.start, l.end - l.start));
  // A line as wide as, or wider than, the rectangle starts at the left edge.
  if (spare <= 0) return 0;
  return align == ES_CENTER ? spare / 2 : spare;
}

POINT Edit::PositionPoint(size_t pos) const {
  const RECT r = FormatRect();
  const size_t line = LineOfPosition(lines_, pos);
  const std::u16string shown = DisplayText();
  const EditLine& l = lines_[line];
  // A position inside a line break is clamped to the end of that line's visible characters.
  const size_t end = std::min(pos, l.end);
  const int x = Measurer()(std::u16string_view(shown).substr(l.start, end - l.start));
  // `y` is relative to firstLine_, so lines scrolled above the view give points above r.top.
  return POINT{r.left + LineOrigin(line) + x - scrollX_,
               r.top + (static_cast<int>(line) - firstLine_) * lineHeight_};
}

size_t Edit::PositionFromPoint(POINT point) const {
  const RECT r = FormatRect();
  int line = firstLine_ + (point.y - r.top) / lineHeight_;
  // Integer division truncates toward zero. For example, y = r.top − 5 with 16-pixel lines gives
  // 0, which is firstLine_, so a point above the rectangle is moved to the line above explicitly.
  if (point.y < r.top) line = firstLine_ - 1;
  line = std::clamp(line, 0, static_cast<int>(lines_.size()) - 1);
  // `x` is turned into a distance from the line's own start, with alignment and horizontal scroll
  // undone.
  const int x = point.x - r.left - LineOrigin(static_cast<size_t>(line)) + scrollX_;
  return PositionAtX(DisplayText(), lines_[static_cast<size_t>(line)], x, Measurer());
}

void Edit::ScrollToCaret() {
  const RECT r = FormatRect();
  const int width = r.right - r.left;
  const size_t caretLine = LineOfPosition(lines_, buffer_.Caret());
  if (Multiline()) {
    const int line = static_cast<int>(caretLine);
    if (line < firstLine_) firstLine_ = line;
    // The view moves just far enough to put the caret line at the top or the bottom.
    if (line >= firstLine_ + VisibleLines()) firstLine_ = line - VisibleLines() + 1;
  }
  if (Wraps()) {
    scrollX_ = 0;
  } else {
    // Adding scrollX_ back gives the caret's offset in the unscrolled line.
    const int caretX = PositionPoint(buffer_.Caret()).x - r.left + scrollX_;
    // Past either edge the text moves by a third of the field, as far as it needs.
    if (caretX < scrollX_) scrollX_ = std::max(0, caretX - width / 3);
    // Example: width 300, scrollX_ 0 and caretX 320 give scrollX_ = 320 − 300 + 100 = 120. Then
    // caretX 50 gives max(0, 50 − 100) = 0.
    if (caretX > scrollX_ + width) scrollX_ = caretX - width + width / 3;
    if (buffer_.Caret() == 0) scrollX_ = 0;
  }
  UpdateScrollBar();
}

void Edit::ScrollLines(int delta) {
  if (!Multiline()) return;
  const int last = std::max(0, static_cast<int>(lines_.size()) - 1);
  // Overshooting deltas stop at the first or last line. SB_BOTTOM relies on this by passing the
  // full line count.
  const int first = std::clamp(firstLine_ + delta, 0, last);
  // An unchanged position causes no repaint and no caret move.
  if (first == firstLine_) return;
  firstLine_ = first;
  UpdateScrollBar();
  UpdateCaret();
  InvalidateRect(Hwnd(), nullptr, TRUE);
}

void Edit::UpdateScrollBar() {
  if (!(Style() & WS_VSCROLL)) return;
  // The range covers every line index, the page is the number of whole visible lines, and the
  // position is the first shown line.
  SCROLLINFO info{sizeof(info),
                  SIF_RANGE | SIF_PAGE | SIF_POS,
                  0,
                  static_cast<int>(lines_.size()) - 1,
                  static_cast<UINT>(VisibleLines()),
                  firstLine_,
                  0};
  SetScrollInfo(Hwnd(), SB_VERT, &info, TRUE);
}

void Edit::VerticalScroll(WPARAM request) {
  switch (LOWORD(request)) {
    case SB_LINEUP:
      ScrollLines(-1);
      break;
    case SB_LINEDOWN:
      ScrollLines(1);
      break;
    case SB_PAGEUP:
      ScrollLines(-VisibleLines());
      break;
    case SB_PAGEDOWN:
      ScrollLines(VisibleLines());
      break;
    case SB_TOP:
      ScrollLines(-firstLine_);
      break;
    case SB_BOTTOM:
      ScrollLines(static_cast<int>(lines_.size()));
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      // HIWORD gives only 16 bits, so this position is limited to 0–65535.
      ScrollLines(static_cast<int>(HIWORD(request)) - firstLine_);
      break;
    default:
      // Unhandled requests return here, so they send no EN_VSCROLL.
      return;
  }
  Notify(EN_VSCROLL);
}

void Edit::UpdateCaret() {
  // The caret is only positioned while the control has focus.
  if (!Focused()) return;
  const POINT p = PositionPoint(buffer_.Caret());
  SetCaretPos(p.x, p.y);
}

void Edit::TextChanged(bool notify) {
  // The buffer's text is also stored as the window text through the default handler.
  DefWindowProcW(Hwnd(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(buffer_.Text().c_str()));
  // Relayout must come before the scroll and caret steps, because both read lines_.
  Relayout();
  ScrollToCaret();
  UpdateCaret();
  InvalidateRect(Hwnd(), nullptr, TRUE);
  if (!notify) return;
  Notify(EN_UPDATE);
  // The EN_UPDATE handler may destroy the control, so EN_CHANGE is sent only if the window still
  // exists.
  if (IsWindow(Hwnd())) Notify(EN_CHANGE);
}

void Edit::PaintLine(HDC dc, size_t line, int y, const std::u16string& shown, bool showSelection) {
  const RECT r = FormatRect();
  const EditLine& l = lines_[line];
  const MeasureText measure = Measurer();
  const size_t selStart =
      showSelection ? std::clamp(buffer_.SelectionStart(), l.start, l.end) : l.end;
  const size_t selEnd = showSelection ? std::clamp(buffer_.SelectionEnd(), l.start, l.end) : l.end;
  const int x0 = r.left + LineOrigin(line) - scrollX_;
  const std::u16string_view text(shown);
  const COLORREF normal = GetTextColor(dc);
  // Three runs: before the selection, the selection, after it.
  const size_t bounds[4] = {l.start, selStart, selEnd, l.end};
  for (int run = 0; run < 3; ++run) {
    const size_t from = bounds[run], to = bounds[run + 1];
    if (to <= from) continue;
    // Each run is placed at the measured width of the line's text before it.
    const int x = x0 + measure(text.substr(l.start, from - l.start));
    const bool selected = run == 1;
    SetBkMode(dc, selected ? OPAQUE : TRANSPARENT);
    if (selected) SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
    SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : normal);
    TextOutW(dc, x, y, shown.c_str() + from, static_cast<int>(to - from));
  }
  // Restores the colour read on entry, because the selected run changes it.
  SetTextColor(dc, normal);
}

void Edit::Paint(HDC dc) {
  const RECT client = ClientRect();
  SelectedFont font(dc, Font());
  // A field the user cannot change is coloured as a static.
  const HBRUSH brush =
      ParentBrush(ReadOnly() || !Enabled() ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT, dc);
  if (brush != nullptr) FillRect(dc, &client, brush);
  if (!Enabled()) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  const RECT r = FormatRect();
  // Clipping to the format rectangle hides text past the margins and a partly visible bottom line.
  IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
  const bool showSelection = buffer_.HasSelection() && (Focused() || (Style() & ES_NOHIDESEL));
  const std::u16string shown = DisplayText();
  // One extra line is painted so that a partly visible line at the bottom is drawn.
  const int visible = Multiline() ? VisibleLines() + 1 : 1;
  for (int i = 0; i < visible; ++i) {
    const size_t line = static_cast<size_t>(firstLine_ + i);
    if (line >= lines_.size()) break;
    PaintLine(dc, line, r.top + i * lineHeight_, shown, showSelection);
  }
}

}  // namespace user
