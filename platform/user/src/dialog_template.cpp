/*
 * Turns the raw bytes of a dialog template into a DialogTemplate value. A Reader walks the buffer
 * with one cursor and a failure flag that stays set once tripped. ParseDialogTemplate reads the
 * header and the optional font block, then hands each item to ReadItem, which first realigns the
 * cursor to a 32-bit boundary. The first four bytes decide once whether the template is extended
 * or plain, and that choice sets the field order and widths for the header and for every item. Any
 * short read anywhere makes the whole result nullopt rather than a partial template.
 */
#include "dialog_template.h"

#include <winuser.h>

#include <cstring>

namespace user {
namespace {

// Reads little-endian values from a bounded buffer; any read past the end fails the
// whole reader.
class Reader {
 public:
  Reader(const BYTE* data, size_t size) : data_(data), size_(size) {}

  bool Ok() const { return ok_; }

  template <typename T>
  T Read() {
    T value{};
    // Once ok_ is false every later read returns a zeroed value without moving the cursor.
    if (!ok_ || pos_ + sizeof(T) > size_) {
      ok_ = false;
      return value;
    }
    std::memcpy(&value, data_ + pos_, sizeof(T));
    pos_ += sizeof(T);
    return value;
  }

  std::u16string ReadString() {
    std::u16string text;
    for (;;) {
      const WCHAR c = Read<WCHAR>();
      // Running out of data before the terminating zero fails the reader, which makes the whole
      // parse fail.
      if (!ok_ || c == 0) return text;
      text.push_back(c);
    }
  }

  NameOrId ReadNameOrId() {
    NameOrId result;
    if (!ok_ || pos_ + sizeof(WCHAR) > size_) {
      ok_ = false;
      return result;
    }
    WCHAR first;
    std::memcpy(&first, data_ + pos_, sizeof(first));
    // 0xFFFF as the first WCHAR marks the numeric form followed by a WORD; anything else starts a
    // zero-terminated string, and a leading zero gives an empty name.
    if (first == 0xFFFF) {
      pos_ += sizeof(WCHAR);
      result.isId = true;
      result.id = Read<WORD>();
    } else {
      result.name = ReadString();
    }
    return result;
  }

  std::vector<BYTE> ReadBytes(size_t count) {
    if (!ok_ || pos_ + count > size_) {
      ok_ = false;
      return {};
    }
    std::vector<BYTE> bytes(data_ + pos_, data_ + pos_ + count);
    pos_ += count;
    return bytes;
  }

  // Items start on a 32-bit boundary of the template.
  void AlignToDword() { pos_ = (pos_ + 3) & ~size_t{3}; }

 private:
  const BYTE* data_;
  size_t size_;
  size_t pos_ = 0;
  bool ok_ = true;
};

DialogItemTemplate ReadItem(Reader& r, bool extended) {
  DialogItemTemplate item;
  // Alignment counts from the start of the template, so a cursor at 18 moves to 20 and one at 20
  // stays put.
  r.AlignToDword();
  if (extended) {
    item.helpId = r.Read<DWORD>();
    item.exStyle = r.Read<DWORD>();
    item.style = r.Read<DWORD>();
  } else {
    item.style = r.Read<DWORD>();
    item.exStyle = r.Read<DWORD>();
  }
  item.x = r.Read<short>();
  item.y = r.Read<short>();
  item.cx = r.Read<short>();
  item.cy = r.Read<short>();
  // Extended items carry a 32-bit id, plain items a 16-bit one.
  item.id = extended ? r.Read<DWORD>() : r.Read<WORD>();
  item.cls = r.ReadNameOrId();
  item.title = r.ReadNameOrId();
  // A WORD count of creation-data bytes follows the title; zero gives an empty vector.
  const WORD extra = r.Read<WORD>();
  item.creationData = r.ReadBytes(extra);
  return item;
}

}  // namespace

std::optional<DialogTemplate> ParseDialogTemplate(const BYTE* data, size_t size) {
  if (data == nullptr) return std::nullopt;
  Reader r(data, size);
  DialogTemplate t;
  const WORD version = r.Read<WORD>();
  const WORD signature = r.Read<WORD>();
  // In a plain template these four bytes are the style DWORD, so the reader is rewound to the
  // start below to read them again.
  t.extended = version == 1 && signature == 0xFFFF;
  if (t.extended) {
    t.helpId = r.Read<DWORD>();
    t.exStyle = r.Read<DWORD>();
    t.style = r.Read<DWORD>();
  } else {
    Reader plain(data, size);
    r = plain;
    t.style = r.Read<DWORD>();
    t.exStyle = r.Read<DWORD>();
  }
  const WORD count = r.Read<WORD>();
  t.x = r.Read<short>();
  t.y = r.Read<short>();
  t.cx = r.Read<short>();
  t.cy = r.Read<short>();
  t.menu = r.ReadNameOrId();
  t.cls = r.ReadNameOrId();
  t.title = r.ReadString();
  if (t.style & DS_SETFONT) {
    t.hasFont = true;
    t.pointSize = r.Read<WORD>();
    // Weight, italic and charset exist only in the extended font block.
    if (t.extended) {
      t.weight = r.Read<WORD>();
      t.italic = r.Read<BYTE>();
      t.charset = r.Read<BYTE>();
    }
    t.face = r.ReadString();
  }
  // Reading stops after the first failed item, and any failure makes the whole template nullopt.
  for (WORD i = 0; i < count && r.Ok(); ++i) t.items.push_back(ReadItem(r, t.extended));
  if (!r.Ok()) return std::nullopt;
  return t;
}

}  // namespace user
