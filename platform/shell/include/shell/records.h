// What the shell was asked to do, for tests: each ShellExecute request, each address the
// web browser controls were sent to, and each context menu a browser control showed. The
// shell opens nothing for real, so these records are all that a request leaves behind.
#pragma once

#include <windef.h>

#include <string>
#include <vector>

namespace shell {

struct ShellExecuteRecord {
  HWND owner;
  std::u16string verb;  // empty for the default verb
  std::u16string file;
  std::u16string parameters;
  std::u16string directory;
  int showCommand;
  INT_PTR result;  // what ShellExecuteW returned
};

struct NavigationRecord {
  HWND browser;  // the control's window
  std::u16string url;
  DWORD hostFlags;  // the DOCHOSTUIFLAG_ bits its host gave for the page
};

struct ContextMenuRecord {
  HWND browser;
  POINT screen;
};

const std::vector<ShellExecuteRecord>& ShellExecutions();
const std::vector<NavigationRecord>& Navigations();
// Context menus the controls showed because their host did not take them.
const std::vector<ContextMenuRecord>& BrowserContextMenus();

// Forgets every record.
void ResetShellRecords();

}  // namespace shell
