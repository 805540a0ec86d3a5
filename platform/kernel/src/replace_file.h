// Writing a whole file so that a reader sees its old or its new content, never a part: the
// bytes go to a temporary file of this writer beside it, which then takes the file's place in
// one rename. The new file keeps the old one's permissions and extended attributes (where the
// kernel keeps the hidden and system attributes and the creation time).
#pragma once

#include <filesystem>
#include <string_view>

namespace kernel {

// 0, or the errno of the step that failed; the file is then as it was.
int ReplaceFileContent(const std::filesystem::path& file, std::string_view bytes);

}  // namespace kernel
