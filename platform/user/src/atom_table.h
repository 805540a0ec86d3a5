// Names that share the string-atom space of the desktop: registered window classes,
// registered window messages and registered clipboard formats (0xC000 to 0xFFFF).
#pragma once

#include <windef.h>

#include <string>
#include <string_view>

namespace user {

// The atom of `name` (compared without regard to case), made on first use; 0 when the
// space is full or the name is empty.
ATOM AddAtom(std::u16string_view name);
// The name of a string atom, or empty for an unknown one.
std::u16string AtomName(ATOM atom);

// Case-insensitive comparison key of a name (ASCII letters folded).
std::u16string FoldCase(std::u16string_view name);

}  // namespace user
