/*
 * Serialises a DialogSpec into the extended dialog template layout with a ByteWriter: a fixed
 * header, then menu, class and title, an optional font block, and each control aligned to four
 * bytes. ControlClass maps the predefined class names to their ordinals without regard to case,
 * and otherwise keeps the name as text.
 */
#include "dialog_template.h"

#include "byte_writer.h"

namespace rc {
namespace {

constexpr uint32_t kSetFont = 0x40;

// None is a single zero word, an ordinal is the 0xFFFF marker followed by the number, and text is
// zero-terminated UTF-16.
void WriteNameOrOrdinal(ByteWriter& out, const NameOrOrdinal& value) {
  switch (value.kind) {
    case NameOrOrdinal::Kind::None:
      out.Word(0);
      break;
    case NameOrOrdinal::Kind::Ordinal:
      out.Word(0xFFFF);
      out.Word(value.ordinal);
      break;
    case NameOrOrdinal::Kind::Text:
      out.Text(value.text);
      break;
  }
}

// Only ASCII letters are folded, so "Button" and "button" match while other characters are left as
// they are.
char16_t Upper(char16_t c) {
  return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
}

}  // namespace

NameOrOrdinal ControlClass(const std::u16string& name) {
  static const struct {
    const char16_t* name;
    uint16_t ordinal;
  } kPredefined[] = {{u"BUTTON", 0x80},  {u"EDIT", 0x81},      {u"STATIC", 0x82},
                     {u"LISTBOX", 0x83}, {u"SCROLLBAR", 0x84}, {u"COMBOBOX", 0x85}};
  std::u16string upper = name;
  for (auto& c : upper) c = Upper(c);
  for (const auto& known : kPredefined) {
    // E.g. u"ComboBox" upper-cases to COMBOBOX and returns ordinal 0x85; an unknown name is
    // returned as text in its original case.
    if (upper == known.name) return NameOrOrdinal{NameOrOrdinal::Kind::Ordinal, known.ordinal, {}};
  }
  return NameOrOrdinal{NameOrOrdinal::Kind::Text, 0, name};
}

std::vector<uint8_t> BuildDialogTemplate(const DialogSpec& dialog) {
  ByteWriter out;
  out.Word(1);       // dlgVer
  out.Word(0xFFFF);  // signature of the extended template
  out.Dword(dialog.helpId);
  out.Dword(dialog.exStyle);
  out.Dword(dialog.style);
  // The control count is cut to 16 bits, as are the signed coordinates, which keep their
  // two's-complement bit pattern, e.g. x = -1 writes 0xFFFF.
  out.Word(static_cast<uint16_t>(dialog.controls.size()));
  out.Word(static_cast<uint16_t>(dialog.x));
  out.Word(static_cast<uint16_t>(dialog.y));
  out.Word(static_cast<uint16_t>(dialog.cx));
  out.Word(static_cast<uint16_t>(dialog.cy));
  WriteNameOrOrdinal(out, dialog.menu);
  WriteNameOrOrdinal(out, dialog.windowClass);
  out.Text(dialog.title);
  // The font block is written only when the style has bit 0x40; with that bit set and no font
  // given, DialogFont's defaults (8 point, charset 1, empty typeface) are used.
  if (dialog.style & kSetFont) {
    const DialogFont font = dialog.font.value_or(DialogFont{});
    out.Word(font.pointSize);
    out.Word(font.weight);
    out.Byte(font.italic);
    out.Byte(font.charset);
    out.Text(font.typeface);
  }
  for (const auto& control : dialog.controls) {
    // Each control item starts on a four-byte boundary, measured from the template's start because
    // the writer holds the whole template.
    out.AlignTo(4);
    out.Dword(control.helpId);
    out.Dword(control.exStyle);
    out.Dword(control.style);
    out.Word(static_cast<uint16_t>(control.x));
    out.Word(static_cast<uint16_t>(control.y));
    out.Word(static_cast<uint16_t>(control.cx));
    out.Word(static_cast<uint16_t>(control.cy));
    out.Dword(control.id);
    WriteNameOrOrdinal(out, control.windowClass);
    WriteNameOrOrdinal(out, control.title);
    out.Word(0);  // no creation data
  }
  return out.Take();
}

}  // namespace rc
