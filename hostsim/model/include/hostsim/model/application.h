// The host application's state: start-up settings, open documents, the active document,
// batch mode and notifications, registered commands, command bars and the call log.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hostsim/model/call_log.h"
#include "hostsim/model/command_bars.h"
#include "hostsim/model/document.h"
#include "hostsim/model/file_source.h"

namespace hostsim::model {

struct HostSettings {
  std::u16string versionText = u"18.0";
  int majorVersion = 18;
  // 2052 Chinese (PRC), 1033 English (US); 0: the host cannot tell, and asking fails.
  int uiLanguage = 2052;
  // Ends in a backslash, as the plug-ins expect.
  std::u16string programFolder =
      u"c:\\Program Files\\Corel\\CorelDRAW Graphics Suite X8\\Programs64\\";
};

struct HostCommand {
  std::u16string id;
  std::u16string caption;
  std::u16string tooltip;
};

class Application {
 public:
  // `files` reads workspaces and button pictures; it must outlive the application.
  Application(HostSettings settings, const FileSource& files);

  const HostSettings& Settings() const { return settings_; }

  // --- documents ---
  Document& CreateDocument();
  // Throws HostError (E_FAIL) for a document that was closed.
  Document& GetDocument(DocumentId id);
  Document* FindDocument(DocumentId id);
  std::vector<DocumentId> DocumentIds() const;
  void CloseDocument(DocumentId id);
  Document* ActiveDocument();

  // --- switches ---
  bool BatchMode() const { return batchMode_; }
  void SetBatchMode(bool on) { batchMode_ = on; }
  bool Notifications() const { return notifications_; }
  void SetNotifications(bool on) { notifications_ = on; }
  // Repaints the host's windows through `refresher` (the main window's, while it exists).
  void RefreshWindows() {
    if (refresher_) refresher_();
  }
  void SetWindowsRefresher(std::function<void()> refresher) { refresher_ = std::move(refresher); }

  // --- commands and bars ---
  // A second registration of an id replaces its texts.
  void AddCommand(const HostCommand& command);
  const std::vector<HostCommand>& Commands() const { return commands_; }
  const HostCommand* FindCommand(const std::u16string& id) const;
  CommandBarSet& CommandBars() { return bars_; }
  const CommandBarSet& CommandBars() const { return bars_; }
  // Adds a button for a registered command; its caption is the command's caption.
  ControlId AddButton(BarId bar, const std::u16string& categoryId, const std::u16string& commandId,
                      std::size_t position, bool temporary);
  // Pictures must exist as files of their kind (.bmp starting "BM", .ico a 0/1 header).
  void SetBitmapIcon(BarId bar, ControlId control, const std::u16string& path);
  void SetIconFile(BarId bar, ControlId control, const std::u16string& path);

  // Reads and applies a workspace file. Throws HostError for a missing file or one that does
  // not parse, and then changes nothing.
  void ImportWorkspace(const std::u16string& path);

  CallLog& Log() { return log_; }
  const CallLog& Log() const { return log_; }

 private:
  std::vector<std::uint8_t> ReadPicture(const std::u16string& path) const;

  HostSettings settings_;
  const FileSource& files_;
  std::vector<std::unique_ptr<Document>> documents_;
  DocumentId activeDocument_ = 0;
  DocumentId nextDocumentId_ = 1;
  bool batchMode_ = false;
  bool notifications_ = true;
  std::function<void()> refresher_;
  std::vector<HostCommand> commands_;
  CommandBarSet bars_;
  CallLog log_;
};

}  // namespace hostsim::model
