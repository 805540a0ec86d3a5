// The table that cartulane exported, brought out of the machine: the .xls file as written
// (UTF-16LE text with a byte-order mark) and a UTF-8 copy for reading.
#pragma once

#include <filesystem>
#include <string>

namespace showcase {

// Copies `exported` into `outputs` as <name>.xls and <name>.utf8.txt. Throws
// std::runtime_error when the file is missing or is not UTF-16LE text.
void BringOutExport(const std::filesystem::path& exported, const std::filesystem::path& outputs);

}  // namespace showcase
