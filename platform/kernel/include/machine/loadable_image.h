// Whether a file is a whole shared library of this computer, checked before the system loader
// maps it: the loader maps segments past a file's end and the process dies on first touch.
#pragma once

#include <filesystem>
#include <string>

namespace machine {

// The empty text when `file` is an ELF shared object for this machine whose program headers
// and every segment lie inside the file; otherwise why not.
std::string LoadableImageProblem(const std::filesystem::path& file);

}  // namespace machine
