/*
 * Carries out the frame's checks and messages, runs a tool's steps inside a single catch, and
 * opens and closes the host's undo bracket around the work. Any failure is rethrown to Run only
 * after the bracket has been closed.
 */
#include "tool_frame.h"

#include <afx.h>

#include "parvane/plugin/tool_window.h"
#include "parvane/qr/qr_error_box.h"
#include "parvane/qr/text_conversions.h"

namespace {

constexpr char16_t kChineseCaption[] = u"请联系Pandrel：";
constexpr char16_t kEnglishCaption[] = u"Pandrel：";

}  // namespace

bool CToolFrame::CheckDocument() const {
  if (App().GetDocuments()->GetCount() > 0) return true;
  ShowNoDocument();
  return false;
}

bool CToolFrame::CheckSelection() const {
  if (App().GetSelection()->GetShapes()->GetCount() > 0) return true;
  ShowEmptySelection();
  return false;
}

void CToolFrame::ShowNoDocument() const {
  ShowCheckMessage(u"没有打开的文档", u"NO open doument");
}

void CToolFrame::ShowEmptySelection() const {
  ShowCheckMessage(u"至少选择一个对象", u"Please select at least one shape");
}

void CToolFrame::ShowCheckMessage(const char16_t* chinese, const char16_t* english) const {
  // Language 0 picks the Chinese text and caption; any other value picks English.
  const bool inChinese = ToolWindowLanguage() == 0;
  MessageBoxW(plugin_.m_hHostWnd, inChinese ? chinese : english,
              inChinese ? kChineseCaption : kEnglishCaption, MB_OK);
}

void CToolFrame::Run(const std::function<void()>& steps) const {
  try {
    steps();
  } catch (const _com_error& error) {
    ReportHostError(error);
  } catch (...) {
    ReportFailure(unknownFailure_);
  }
}

void CToolFrame::Bracketed(const char16_t* name, const std::function<void()>& work) const {
  try {
    // The host takes the bracket name as ANSI bytes, so the UTF-16 name is converted first.
    plugin_.BeginToolOperation(ToAnsiBytes(name).c_str());
    work();
  } catch (...) {
    try {
      // The close is attempted even when the opening itself threw.
      plugin_.EndToolOperation();
    } catch (...) {
      // The first failure is the one to report; the bracket has had its one close.
    }
    // The rethrow sends the original failure to Run, which shows it only now that the bracket is
    // closed.
    throw;
  }
  plugin_.EndToolOperation();
}

void CToolFrame::ReportHostError(const _com_error& error) const {
  ShowQrHostError(plugin_.m_hHostWnd, error);
}

void CToolFrame::ReportFailure(const char16_t* text) const {
  // The caption is Chinese whatever the options form's language.
  MessageBoxW(plugin_.m_hHostWnd, text, kChineseCaption, MB_ICONINFORMATION | MB_OK);
}
