// The kinds of column of the editable list.
#pragma once

namespace ListCtrlEx {

enum ColumnKind {
  Text,      // plain text, drawn by the list control itself
  CheckBox,  // a check box before the text; a click on the box toggles it
  Edit,      // text that a double-click edits in place
};

}  // namespace ListCtrlEx
