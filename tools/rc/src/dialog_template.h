// Dialog templates in the DLGTEMPLATEEX layout.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "resource.h"

namespace rc {

// A class or title of the template: absent, an ordinal or a text.
struct NameOrOrdinal {
  enum class Kind { None, Ordinal, Text } kind = Kind::None;
  uint16_t ordinal = 0;
  std::u16string text;
};

struct DialogFont {
  uint16_t pointSize = 8;
  uint16_t weight = 0;
  uint8_t italic = 0;
  uint8_t charset = 1;
  std::u16string typeface;
};

struct DialogControl {
  uint32_t helpId = 0;
  uint32_t exStyle = 0;
  uint32_t style = 0;
  int16_t x = 0, y = 0, cx = 0, cy = 0;
  uint32_t id = 0;
  NameOrOrdinal windowClass;  // the predefined classes as their ordinals (Button 0x80 ...)
  NameOrOrdinal title;
};

struct DialogSpec {
  uint32_t helpId = 0;
  uint32_t exStyle = 0;
  uint32_t style = 0;
  int16_t x = 0, y = 0, cx = 0, cy = 0;
  NameOrOrdinal menu;
  NameOrOrdinal windowClass;
  std::u16string title;
  std::optional<DialogFont> font;  // written when the style has DS_SETFONT
  std::vector<DialogControl> controls;
};

std::vector<uint8_t> BuildDialogTemplate(const DialogSpec& dialog);

// The ordinal of a predefined control class ("Button" 0x80 ... "ComboBox" 0x85), or the
// class name as text.
NameOrOrdinal ControlClass(const std::u16string& name);

}  // namespace rc
