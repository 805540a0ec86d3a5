/*
 * Reads and edits the packed block described in the header. Each lookup walks the length prefixes
 * from the start, so finding a text costs one step per earlier text. Each edit re-encodes only the
 * touched text and splices it into place, keeping count_ equal to the entries held.
 */
#include "row_texts.h"

namespace comctl {
namespace {

constexpr char16_t kLongLength = 0x8000;

struct Length {
  size_t value;
  size_t units;  // of the length itself
};

Length ReadLength(const char16_t* at) {
  if (!(at[0] & kLongLength)) return {at[0], 1};
  // A long length keeps its top 15 bits in the first unit and its low 16 bits in the second:
  // 0x10000 is stored as 0x8001, 0x0000.
  return {(static_cast<size_t>(at[0] & 0x7FFF) << 16) | at[1], 2};
}

}  // namespace

std::u16string RowTexts::Encoded(std::u16string_view text) {
  std::u16string out;
  const size_t length = text.size();
  if (length < kLongLength) {
    out.push_back(static_cast<char16_t>(length));
  } else {
    out.push_back(static_cast<char16_t>(kLongLength | (length >> 16)));
    out.push_back(static_cast<char16_t>(length & 0xFFFF));
  }
  out.append(text);
  return out;
}

size_t RowTexts::Span(size_t offset) const {
  const Length length = ReadLength(packed_.data() + offset);
  return length.units + length.value;
}

size_t RowTexts::Offset(size_t index) const {
  size_t offset = 0;
  for (size_t i = 0; i < index; ++i) offset += Span(offset);
  return offset;
}

std::u16string_view RowTexts::At(size_t index) const {
  if (index >= count_) return {};
  const size_t offset = Offset(index);
  const Length length = ReadLength(packed_.data() + offset);
  return std::u16string_view(packed_).substr(offset + length.units, length.value);
}

void RowTexts::Set(size_t index, std::u16string_view text) {
  if (index >= count_) {
    packed_.append(index - count_, u'\0');  // empty texts: a zero length each
    // The padding entries are counted first, so the new text is appended as entry `index`.
    count_ = index;
    if (text.size() < kLongLength) {
      packed_.push_back(static_cast<char16_t>(text.size()));
      packed_.append(text);
    } else {
      packed_ += Encoded(text);
    }
    ++count_;
    return;
  }
  const size_t offset = Offset(index);
  packed_.replace(offset, Span(offset), Encoded(text));
}

void RowTexts::Insert(size_t index) {
  // An index at or past the end changes nothing; Set is what pads the row instead.
  if (index >= count_) return;
  packed_.insert(Offset(index), 1, u'\0');
  ++count_;
}

void RowTexts::Erase(size_t index) {
  if (index >= count_) return;
  const size_t offset = Offset(index);
  packed_.erase(offset, Span(offset));
  --count_;
}

}  // namespace comctl
