/*
 * Scripts and records the answers to message boxes and folder requests. Callers queue answers with
 * ScriptMessageBoxAnswer or ScriptFolderAnswer. Each MessageBoxW/MessageBoxA call or
 * AnswerFolderRequest takes the front answer, or a default when none is queued, and appends a
 * record that MessageBoxes and FolderRequests return. All of this lives in one Responder that
 * ResetResponder replaces as a whole.
 */
#include "responder.h"

#include <winbase.h>
#include <winnls.h>
#include <winuser.h>

#include <desktop/responder.h>

#include <deque>
#include <string>
#include <algorithm>

#include "input_state.h"

namespace user {
namespace {

using ScriptedAnswer = std::function<int(const desktop::MessageBoxRecord&)>;

// Answers are consumed front first, one per box or request, and the records are kept in call
// order.
struct Responder {
  std::deque<ScriptedAnswer> boxAnswers;
  std::vector<desktop::MessageBoxRecord> boxes;
  std::deque<std::optional<std::u16string>> folderAnswers;
  std::vector<desktop::FolderRequestRecord> folders;
};

// Never destroyed: what the boxes said is still there for a session that checks it after
// the program has ended, while static objects are destroyed.
Responder& State() {
  static Responder& responder = *new Responder;
  return responder;
}

// The first call measures the text including its terminator, so a count of 1 or less means empty
// text or a failed conversion. For example, "OK" gives 3, and the resize leaves 2 characters.
std::u16string FromAnsi(LPCSTR text) {
  if (text == nullptr) return {};
  const int count = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  if (count <= 1) return {};
  std::u16string wide(static_cast<size_t>(count), u'\0');
  MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), count);
  wide.resize(static_cast<size_t>(count - 1));
  return wide;
}

// With no scripted answer, the box gets its first button: MB_YESNO answers IDYES.
int Answer(HWND owner, std::u16string text, std::u16string caption, UINT style) {
  Responder& responder = State();
  desktop::MessageBoxRecord record{owner, std::move(text), std::move(caption), style, 0};
  const std::vector<int> buttons = desktop::MessageBoxButtons(style);
  int answer = buttons.front();
  if (!responder.boxAnswers.empty()) {
    // The scripted answer is popped before it is called, so a throwing check below still consumes
    // it.
    ScriptedAnswer scripted = std::move(responder.boxAnswers.front());
    responder.boxAnswers.pop_front();
    answer = scripted(record);
    // An answer that is not one of the style's buttons throws, and the box is then not recorded.
    if (std::find(buttons.begin(), buttons.end(), answer) == buttons.end()) {
      throw desktop::ResponderError("scripted answer " + std::to_string(answer) +
                                    " is not a button of the message box");
    }
  }
  record.answer = answer;
  State().boxes.push_back(std::move(record));
  return answer;
}

}  // namespace

void ResetResponder() {
  // Discards queued answers and all records of both kinds.
  State() = Responder{};
}

}  // namespace user

namespace desktop {

void ScriptMessageBoxAnswer(int answer) {
  user::State().boxAnswers.push_back([answer](const MessageBoxRecord&) { return answer; });
}

void ScriptMessageBoxAnswer(std::function<int(const MessageBoxRecord&)> answer) {
  user::State().boxAnswers.push_back(std::move(answer));
}

const std::vector<MessageBoxRecord>& MessageBoxes() {
  return user::State().boxes;
}

void ClearMessageBoxes() {
  user::State().boxes.clear();
}

void ScriptFolderAnswer(std::optional<std::u16string> folder) {
  user::State().folderAnswers.push_back(std::move(folder));
}

const std::vector<FolderRequestRecord>& FolderRequests() {
  return user::State().folders;
}

// Without a scripted answer the request is answered with nullopt, and that answer is recorded too.
std::optional<std::u16string> AnswerFolderRequest(HWND owner, std::u16string_view title) {
  auto& responder = user::State();
  std::optional<std::u16string> answer;
  if (!responder.folderAnswers.empty()) {
    answer = std::move(responder.folderAnswers.front());
    responder.folderAnswers.pop_front();
  }
  responder.folders.push_back(FolderRequestRecord{owner, std::u16string(title), answer});
  return answer;
}

// Only the type bits of the style count, and the first button listed is the default answer. MB_OK
// and any unlisted type give only IDOK.
std::vector<int> MessageBoxButtons(UINT style) {
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
      return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
      return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
      return {IDYES, IDNO};
    case MB_RETRYCANCEL:
      return {IDRETRY, IDCANCEL};
    case MB_CANCELTRYCONTINUE:
      return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
    default:
      return {IDOK};
  }
}

int Beeps() {
  return user::Input().beeps;
}

}  // namespace desktop

// Null text becomes an empty string.
int WINAPI MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  // A missing caption reads "Error", as on Windows.
  return user::Answer(owner, text != nullptr ? text : u"", caption != nullptr ? caption : u"Error",
                      type);
}

// The ANSI strings are converted with the active code page before being recorded.
int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  return user::Answer(owner, user::FromAnsi(text),
                      caption != nullptr ? user::FromAnsi(caption) : u"Error", type);
}
