// Conversions between UTF-16 and the system's ANSI code page, as the program's 8-bit texts
// (clipboard text, file names for the C run-time, quantities) need them.
#pragma once

#include <afx.h>

#include <string>
#include <string_view>

namespace cartulane {

// Characters the code page cannot hold become its default character.
std::string ToAnsi(const CString& text);
CString FromAnsi(std::string_view ansi);

}  // namespace cartulane
