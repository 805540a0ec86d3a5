// The capture window and the recognition on the desktop: a screen painted with a known
// pattern, the capture folder, the decoding libraries installed where the plug-in loads
// them, and the capture window run with a scripted user.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "parvane/capture/catch_screen_dlg.h"
#include "tool_window_fixture.h"

class CaptureFixture : public ToolWindowFixture {
 protected:
  using Step = std::function<void()>;

  // The colour of the painted screen at (x, y): squares of 7 pixels, each of its own colour.
  static COLORREF PatternAt(int x, int y);
  // Paints the pattern over the whole screen (no window covers it until one is shown).
  static void PaintScreen();
  void MakeCaptureFolder() const;
  // Copies a built decoding library to c:\pandrel\vellumor1.rar.
  void InstallDecoder(const char* builtLibrary) const;
  // Writes the scripted library's answer: the text it reads back from the capture file.
  void WriteScriptedAnswer(const std::string& script) const;
  std::filesystem::path CaptureFile() const;

  // The capture window on the desktop, while one runs.
  static CCatchScreenDlg* RunningCaptureWindow();
  // Runs `steps` one at a time whenever a loop waits, then `run`; fails when a loop still
  // waits after the last step.
  static void WithSteps(const std::vector<Step>& steps, const std::function<void()>& run);

  // Opens the tool window on a Chinese host, on the free-text tab; qr.ini says whether the
  // host's window hides during a capture.
  void OpenTextPage(bool hideHost);
  c_text& Text() const { return Bottom().m_textPage; }
  // Clicks the capture button and runs `steps` in the capture window.
  void ClickCapture(const std::vector<Step>& steps);
  int Selection(int listId) const;
  CString EditText() const;
};

// The pixels of a bitmap file written by the capture window.
struct CapturedPicture {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  std::uint32_t fileSize = 0;
  std::uint32_t pixelOffset = 0;
  std::vector<COLORREF> pixels;  // rows top first
  COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};
std::optional<CapturedPicture> ReadCapturedPicture(const std::filesystem::path& file);
