/*
 * Holds the open documents, the registered commands and the command bars, and reads files through
 * the FileSource passed to the constructor. Documents are owned by unique pointers in opening
 * order and found by id with a linear search. The active document is tracked by id, with 0 meaning
 * none. Buttons take their caption from a registered command. Icon files are checked by their
 * signature before only the path is stored. Workspace import replaces or adds bars by name.
 */
#include "hostsim/model/application.h"

#include <algorithm>
#include <string>

#include "hostsim/model/host_error.h"
#include "hostsim/model/utf.h"
#include "hostsim/model/workspace_file.h"

namespace hostsim::model {

Application::Application(HostSettings settings, const FileSource& files)
    : settings_(std::move(settings)), files_(files) {}

Document& Application::CreateDocument() {
  // Each call takes the next counter value and the name appends its decimal digits, so id 2 gives
  // "Graphic2"; widening each char is enough because std::to_string yields only ASCII digits.
  const DocumentId id = nextDocumentId_++;
  const std::string number = std::to_string(id);
  documents_.push_back(
      std::make_unique<Document>(id, u"Graphic" + std::u16string(number.begin(), number.end())));
  // A new document always becomes the active one.
  activeDocument_ = id;
  return *documents_.back();
}

Document* Application::FindDocument(DocumentId id) {
  auto it = std::find_if(documents_.begin(), documents_.end(),
                         [id](const auto& d) { return d->Id() == id; });
  return it == documents_.end() ? nullptr : it->get();
}

Document& Application::GetDocument(DocumentId id) {
  Document* doc = FindDocument(id);
  if (!doc) throw HostError(E_FAIL, "The document has been closed");
  return *doc;
}

std::vector<DocumentId> Application::DocumentIds() const {
  std::vector<DocumentId> ids;
  for (const auto& d : documents_) ids.push_back(d->Id());
  return ids;
}

void Application::CloseDocument(DocumentId id) {
  // Called only so an unknown id throws before anything is erased.
  GetDocument(id);
  std::erase_if(documents_, [id](const auto& d) { return d->Id() == id; });
  // When the active document closes, the most recently opened remaining one takes over, or 0 when
  // none is left.
  if (activeDocument_ == id) activeDocument_ = documents_.empty() ? 0 : documents_.back()->Id();
}

Document* Application::ActiveDocument() {
  return activeDocument_ == 0 ? nullptr : FindDocument(activeDocument_);
}

void Application::AddCommand(const HostCommand& command) {
  if (command.id.empty()) throw HostError(E_INVALIDARG, "A command needs an id");
  // Registering an id again overwrites the entry in place, so the command keeps its position in
  // the list.
  for (auto& c : commands_) {
    if (c.id == command.id) {
      c = command;
      return;
    }
  }
  commands_.push_back(command);
}

const HostCommand* Application::FindCommand(const std::u16string& id) const {
  for (const auto& c : commands_) {
    if (c.id == id) return &c;
  }
  return nullptr;
}

ControlId Application::AddButton(BarId bar, const std::u16string& categoryId,
                                 const std::u16string& commandId, std::size_t position,
                                 bool temporary) {
  bars_.Bar(bar);
  const HostCommand* command = FindCommand(commandId);
  if (!command)
    throw HostError(E_INVALIDARG, "No command \"" + ToUtf8(commandId) + "\" is registered");
  CommandBarControl control;
  // The caption is copied when the button is added, so a later AddCommand with a new caption does
  // not change this control.
  control.caption = command->caption;
  control.commandId = commandId;
  control.categoryId = categoryId;
  control.temporary = temporary;
  return bars_.AddControl(bar, std::move(control), position);
}

std::vector<std::uint8_t> Application::ReadPicture(const std::u16string& path) const {
  auto bytes = files_.Read(path);
  // A missing or unreadable picture is an invalid argument here, while a missing workspace below
  // is E_FAIL.
  if (!bytes) throw HostError(E_INVALIDARG, "The picture \"" + ToUtf8(path) + "\" does not exist");
  return *bytes;
}

void Application::SetBitmapIcon(BarId bar, ControlId control, const std::u16string& path) {
  // The lookup's result is unused; the control is looked up again once the file has passed the
  // check.
  bars_.Control(bar, control);
  const auto bytes = ReadPicture(path);
  // 54 bytes are the 14-byte file header plus a 40-byte info header; only the size and the "BM"
  // signature are checked.
  if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') {
    throw HostError(E_INVALIDARG, "\"" + ToUtf8(path) + "\" is not a bitmap file");
  }
  bars_.Control(bar, control).bitmapPath = path;
}

void Application::SetIconFile(BarId bar, ControlId control, const std::u16string& path) {
  bars_.Control(bar, control);
  const auto bytes = ReadPicture(path);
  // 22 bytes are the 6-byte icon header plus one 16-byte directory entry; the first four bytes
  // must be reserved 0 and type 1, both little-endian.
  if (bytes.size() < 22 || bytes[0] != 0 || bytes[1] != 0 || bytes[2] != 1 || bytes[3] != 0) {
    throw HostError(E_INVALIDARG, "\"" + ToUtf8(path) + "\" is not an icon file");
  }
  bars_.Control(bar, control).iconPath = path;
}

void Application::ImportWorkspace(const std::u16string& path) {
  const auto bytes = files_.Read(path);
  if (!bytes) throw HostError(E_FAIL, "The workspace \"" + ToUtf8(path) + "\" does not exist");
  Workspace workspace;
  try {
    // The bytes are viewed as chars without copying, so the parser sees the raw UTF-8, including
    // any byte-order mark.
    workspace = ParseWorkspace(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  } catch (const WorkspaceSyntaxError& e) {
    // The syntax error's own message, which carries the line, is appended to the description.
    throw HostError(E_FAIL, "The workspace \"" + ToUtf8(path) + "\" is damaged: " + e.what());
  }
  for (const auto& bar : workspace.bars) {
    // Imported controls carry only caption and command id; category and the temporary flag keep
    // their defaults.
    std::vector<CommandBarControl> controls;
    for (const auto& button : bar.buttons) {
      CommandBarControl c;
      c.caption = button.caption;
      c.commandId = button.commandId;
      controls.push_back(std::move(c));
    }
    bars_.ReplaceOrAdd(bar.name, bar.visible, std::move(controls));
  }
}

}  // namespace hostsim::model
