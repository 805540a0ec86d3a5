// The frame every drawing tool runs in: the checks for an open document and for a selection
// with their messages, the bracket closed exactly once on every path, and the report of a
// failure after the bracket is closed, in boxes owned by the host's main window.
#pragma once

#include <functional>

#include "parvane/plugin/vg_app_plugin.h"

class CToolFrame {
 public:
  // `unknownFailure`: the words shown for a failure that is not a host error.
  CToolFrame(CVGAppPlugin& plugin, const char16_t* unknownFailure)
      : plugin_(plugin), unknownFailure_(unknownFailure) {}

  HostApplication& App() const { return *plugin_.m_pApp; }

  // The document check: documents are open (HostDocuments::GetCount above 0); else the
  // no-document message.
  bool CheckDocument() const;
  // The selection check: the selection holds shapes; else the empty-selection message.
  bool CheckSelection() const;
  // The two messages in the options form's language, with OK and no icon.
  void ShowNoDocument() const;
  void ShowEmptySelection() const;

  // Runs a tool's steps and reports a host error or any other failure that leaves them.
  // Nothing leaves this call.
  void Run(const std::function<void()>& steps) const;
  // Inside Run: the bracket named `name` around `work`. The bracket is closed exactly once,
  // also when `work` or the bracket's opening fails; the failure then goes on to Run.
  void Bracketed(const char16_t* name, const std::function<void()>& work) const;

  // The failure box: caption "请联系Pandrel：", information icon, OK.
  void ReportHostError(const _com_error& error) const;
  void ReportFailure(const char16_t* text) const;

 private:
  void ShowCheckMessage(const char16_t* chinese, const char16_t* english) const;

  CVGAppPlugin& plugin_;
  const char16_t* unknownFailure_;
};
