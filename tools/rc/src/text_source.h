// Reading script and header text: UTF-16LE or UTF-8 with their byte-order marks, else the
// code page a "#pragma code_page(n)" names (UTF-8 when none does). Text is handed on as
// UTF-8.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rc {

std::vector<uint8_t> ReadBinaryFile(const std::filesystem::path& path);
std::string ReadSourceText(const std::filesystem::path& path);
// Converts bytes of a code page (by number, e.g. 936) to UTF-8; throws CompileError.
std::string ToUtf8(std::string_view bytes, unsigned codePage);
// Converts UTF-8 text to bytes of a code page; throws CompileError for characters it lacks.
std::string FromUtf8(std::string_view text, unsigned codePage);
// Throws CompileError for text that is not valid UTF-8.
std::u16string Utf16FromUtf8(std::string_view text);

}  // namespace rc
