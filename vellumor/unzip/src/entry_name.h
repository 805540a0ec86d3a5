// Stored entry names made safe to join to a base folder.
#pragma once

#include <string>

// Strips, again and again until none applies, a leading drive ("X:"), a leading separator and
// everything up to a "\..\", "\../", "/../" or "/..\"; then drops every component made only of
// dots and spaces ("..", ".", "..."), which Windows would read as this or a parent folder, and
// starts over. The result is relative and has no parent steps, so it stays below any base.
std::u16string MakeSafeEntryName(std::u16string name);
