// A file put onto the desktop's clipboard, as a user copies it: a .bmp picture as CF_DIB,
// anything else as UTF-8 text (a byte-order mark is dropped) in CF_UNICODETEXT.
#pragma once

#include <filesystem>

namespace desktop::session {

// Throws std::runtime_error saying what was wrong (no file, a broken picture, text that is
// not UTF-8, a clipboard that another window holds open).
void PutFileOnClipboard(const std::filesystem::path& file);

}  // namespace desktop::session
