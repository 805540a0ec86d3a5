// The tool window: a modeless dialog owned by the host's main window, holding the frame
// with the three views. It restores and saves its position and the tools' settings, and is
// only ever hidden by the user; it goes only with its owner or the library.
#pragma once

#include <afxwin.h>

class CMainFrame;

// Made with new; it deletes itself when its window is destroyed.
class myform : public CDialog {
  DECLARE_DYNAMIC(myform)

 public:
  myform();

  // Centres, restores, drops the taskbar button, fills the client area with the frame,
  // takes the small icon and installs the keyboard hook.
  BOOL OnInitDialog() override;

  CMainFrame* m_pMainFrame = nullptr;

  // Position restore (x of 250 or more places the window, else it stays centred) and the
  // tools' settings into the tools page.
  void Restore();
  // Position and tools' settings into the settings store.
  void Save();

 protected:
  // The frame, as a child filling the client area less a margin of 10 pixels.
  afx_msg int OnCreate(LPCREATESTRUCT cs);
  // Hides and saves.
  afx_msg void OnClose();
  // The window is gone (with its owner, or with the library): the object and the hook go
  // too, so the next command makes a new window.
  void PostNcDestroy() override;

  DECLARE_MESSAGE_MAP()
};

// The tool window, null until the first command.
extern myform* g_pMainForm;
// The keyboard hook of the tool window's thread.
extern HHOOK g_hMsgHook;

// The hook procedure: dialog keys typed into the tool window reach its controls although
// the host runs the message loop.
LRESULT CALLBACK KeyboardHookProc(int code, WPARAM removal, LPARAM message);
