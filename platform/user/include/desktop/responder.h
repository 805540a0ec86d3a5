// The stand-in user who answers message boxes and folder browsers.
//
// Every MessageBoxW/MessageBoxA and every folder request is recorded (owner, text,
// caption, style) and answered at once, without a window: by the next scripted answer if
// a test queued one, else by the box's first button (folder requests: cancelled). A
// scripted answer that is not a button of the box is a mistake in the test and throws
// ResponderError.
#pragma once

#include <windef.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace desktop {

class ResponderError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

struct MessageBoxRecord {
  HWND owner;
  std::u16string text;
  std::u16string caption;
  UINT style;
  int answer;
};

struct FolderRequestRecord {
  HWND owner;
  std::u16string title;
  std::optional<std::u16string> answer;  // the chosen folder, or nullopt for Cancel
};

// Answers for the coming message boxes, in order. A function answer sees the box (its
// answer field not yet set) and may act while the box is "up" before it answers.
void ScriptMessageBoxAnswer(int answer);
void ScriptMessageBoxAnswer(std::function<int(const MessageBoxRecord&)> answer);
const std::vector<MessageBoxRecord>& MessageBoxes();
void ClearMessageBoxes();

// Answers for the coming folder requests, in order (nullopt: Cancel).
void ScriptFolderAnswer(std::optional<std::u16string> folder);
const std::vector<FolderRequestRecord>& FolderRequests();

// What the shell's folder browser calls: records the request and returns the answer.
std::optional<std::u16string> AnswerFolderRequest(HWND owner, std::u16string_view title);

// The buttons of a message-box style, left to right (IDOK, IDCANCEL, ...).
std::vector<int> MessageBoxButtons(UINT style);

// How often MessageBeep was called.
int Beeps();

}  // namespace desktop
