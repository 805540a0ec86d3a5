// shell32's ShellExecute. Here nothing is opened for real: every request is recorded (see
// shell/records.h) and answered as the shell would answer it.
#pragma once

#include <windows.h>

// ShellExecute's results at or below 32 are errors.
#define SE_ERR_FNF 2
#define SE_ERR_PNF 3
#define SE_ERR_ACCESSDENIED 5
#define SE_ERR_OOM 8
#define SE_ERR_NOASSOC 31

extern "C" {

// Performs `verb` (null: the default verb, "open") on `file`: a document, a folder or an
// address such as "http://...". Returns a value above 32 on success, else an SE_ERR_ code.
HINSTANCE WINAPI ShellExecuteW(HWND hwnd, LPCWSTR lpOperation, LPCWSTR lpFile, LPCWSTR lpParameters,
                               LPCWSTR lpDirectory, INT nShowCmd);

}  // extern "C"

#define ShellExecute ShellExecuteW
