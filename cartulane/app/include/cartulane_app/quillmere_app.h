// CQuillmereApp: the table-tidying program. Its start-up runs the main dialog modally and
// then ends the program.
#pragma once

#include <afxwin.h>

class CQuillmereApp : public CWinApp {
 public:
  CQuillmereApp();

  BOOL InitInstance() override;
};
