/*
 * Splits by repeated finds, each starting just past the previous separator, and copies every part
 * out.
 */
#include "cipher/hex_text.h"

std::vector<std::u16string> SplitString(std::u16string_view text, char16_t separator) {
  std::vector<std::u16string> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::u16string_view::npos;
       at = text.find(separator, start)) {
    parts.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
  // Also runs when no separator is found, giving the whole text.
  parts.emplace_back(text.substr(start));
  return parts;
}
