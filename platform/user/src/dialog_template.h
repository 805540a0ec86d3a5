// Dialog templates as resources hold them (DLGTEMPLATEEX, or the older DLGTEMPLATE),
// read into plain values. Reading checks every length against the data, so a damaged
// template is refused instead of read past its end.
#pragma once

#include <windef.h>

#include <optional>
#include <string>
#include <vector>

namespace user {

// A name or a 16-bit number, as templates give menus, classes and titles.
struct NameOrId {
  std::u16string name;
  WORD id = 0;
  bool isId = false;
  bool Empty() const { return !isId && name.empty(); }
};

struct DialogItemTemplate {
  DWORD helpId = 0;
  DWORD exStyle = 0;
  DWORD style = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
  DWORD id = 0;
  NameOrId cls;
  NameOrId title;
  std::vector<BYTE> creationData;
};

struct DialogTemplate {
  bool extended = false;
  DWORD helpId = 0;
  DWORD exStyle = 0;
  DWORD style = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
  NameOrId menu;
  NameOrId cls;
  std::u16string title;
  bool hasFont = false;
  WORD pointSize = 0;
  WORD weight = 0;
  BYTE italic = 0;
  BYTE charset = 0;
  std::u16string face;
  std::vector<DialogItemTemplate> items;
};

// Reads `size` bytes at `data`; nullopt when the template is damaged or cut short.
std::optional<DialogTemplate> ParseDialogTemplate(const BYTE* data, size_t size);

}  // namespace user
