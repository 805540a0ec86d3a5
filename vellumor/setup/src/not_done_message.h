// The message shown in place of the success picture when install or uninstall left something
// undone.
#pragma once

#include <string>

#include "install_plan.h"

enum class Operation { Install, Uninstall };

// What the operation could not do, line by line, and what the user may do about it.
std::u16string NotDoneMessage(Operation operation, const NotDone& notDone);
