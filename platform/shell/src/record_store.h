// Appending to the shell's records (shell/records.h); for the shell's own sources.
#pragma once

#include <shell/records.h>

namespace shell::detail {

void Record(ShellExecuteRecord record);
void Record(NavigationRecord record);
void Record(ContextMenuRecord record);

}  // namespace shell::detail
