// What the setup program's tests share: a fresh machine and desktop per test, GDI+ and the
// skin started, host versions written into the registry, the main window made, and the
// result dialog watched while it is up.
#pragma once

#include <afxwin.h>
#include <desktop/input.h>
#include <desktop/reset.h>
#include <gtest/gtest.h>
#include <machine/scoped_prefix.h>
#include <suite_testing/file_bytes.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "setup/main_window.h"

namespace setup_test {

// The registry view and version of each host entry.
struct EntryKey {
  const char16_t* version;
  REGSAM view;
};
extern const EntryKey kEntryKeys[10];

// What the user saw of the result dialog and did with it.
struct ResultSeen {
  UINT bitmap = 0;  // 182, 185 or 186; 0 for a picture none of those
  CRect rect;       // the dialog's window, screen coordinates
};

// How the user answers the result dialog: Escape, Enter, Alt+F4 (the system menu's Close),
// or a click on its button.
enum class DialogAnswer { Escape, Enter, SystemClose, Button };

class SetupTest : public ::testing::Test {
 protected:
  SetupTest();
  ~SetupTest() override;

  // Writes the key of host entry `entry` (0 to 9) into its registry view, with "ConfigDir"
  // when `configDir` is given and without it otherwise.
  void AddHostEntry(int entry, std::optional<std::u16string> configDir);
  // The same, with the ConfigDir of SuiteRoot(entry).
  void AddHostEntry(int entry) { AddHostEntry(entry, SuiteRoot(entry) + u"Config"); }
  // The suite root the tests give entry i: c:\Suites\S<i>\ .
  static std::u16string SuiteRoot(int entry);

  // The main window, made and shown; the framework's main window while the test runs.
  CMainWindow& OpenMainWindow();
  // Destroys the main window as the program does not: its loop is not ended by it.
  void CloseMainWindow();
  // Clicks a control of the page and answers the result dialog it opens.
  std::optional<ResultSeen> RunOperation(int buttonId, DialogAnswer answer = DialogAnswer::Escape);
  // Ticks or clears the page's check box of entry i (some lie outside the page when many
  // versions are found).
  void SetTicked(int entry, bool ticked);
  // Clicks the check box of entry i as the user does.
  void ClickBox(int entry);

  // The file of this computer behind a Windows path of the machine.
  std::filesystem::path OnMachine(const std::u16string& windowsPath) const;
  // Every file on c:\, as Windows paths in lower case.
  std::set<std::u16string> FilesOnC() const;

  machine::ScopedPrefix prefix_;
  std::unique_ptr<CMainWindow> window_;
  // Called by RunOperation with the result dialog while it is up, before it is answered.
  std::function<void(HWND)> whileResultUp_;

 private:
  ULONG_PTR gdiplusToken_ = 0;
};

// The same picture, pixel for pixel.
bool SameBitmap(HBITMAP a, HBITMAP b);

}  // namespace setup_test
