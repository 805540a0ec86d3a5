// encipher_hex_text KEY TEXT: prints the hex text of TEXT under KEY (both given in UTF-8), for
// storing in a program's source. A development tool; no deliverable contains it.
#include <windows.h>

#include <cstdio>
#include <string>

#include "cipher/testing/encrypt_hex_text.h"

namespace {

std::u16string FromUtf8(const char* text) {
  int units = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  std::u16string wide(units > 0 ? units : 1, u'\0');
  MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), units);
  wide.resize(wide.size() - 1);
  return wide;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s KEY TEXT\n", argv[0]);
    return 2;
  }
  // A hex text is plain ASCII, so its units print as they are.
  for (char16_t c : EncryptHexText(FromUtf8(argv[1]), FromUtf8(argv[2]))) {
    std::putchar(static_cast<char>(c));
  }
  std::putchar('\n');
  return 0;
}
