// The window classes every desktop has: the dialog class "#32770" and the standard
// controls (Button, Static, Edit, ListBox, ComboBox with its drop-down "ComboLBox",
// ScrollBar).
#pragma once

namespace user {

void RegisterPredefinedClasses();

}  // namespace user
