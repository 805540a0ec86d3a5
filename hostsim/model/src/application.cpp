#include "hostsim/model/application.h"

#include <algorithm>
#include <string>

#include "hostsim/model/host_error.h"
#include "hostsim/model/utf.h"
#include "hostsim/model/workspace_file.h"

namespace hostsim::model {

Application::Application(HostSettings settings, const FileSource& files)
    : settings_(std::move(settings)), files_(files) {}

Document& Application::createDocument() {
  const DocumentId id = nextDocumentId_++;
  const std::string number = std::to_string(id);
  documents_.push_back(
      std::make_unique<Document>(id, u"Graphic" + std::u16string(number.begin(), number.end())));
  activeDocument_ = id;
  return *documents_.back();
}

Document* Application::findDocument(DocumentId id) {
  auto it = std::find_if(documents_.begin(), documents_.end(),
                         [id](const auto& d) { return d->id() == id; });
  return it == documents_.end() ? nullptr : it->get();
}

Document& Application::document(DocumentId id) {
  Document* doc = findDocument(id);
  if (!doc) throw HostError(E_FAIL, "The document has been closed");
  return *doc;
}

std::vector<DocumentId> Application::documentIds() const {
  std::vector<DocumentId> ids;
  for (const auto& d : documents_) ids.push_back(d->id());
  return ids;
}

void Application::closeDocument(DocumentId id) {
  document(id);
  std::erase_if(documents_, [id](const auto& d) { return d->id() == id; });
  if (activeDocument_ == id) activeDocument_ = documents_.empty() ? 0 : documents_.back()->id();
}

Document* Application::activeDocument() {
  return activeDocument_ == 0 ? nullptr : findDocument(activeDocument_);
}

void Application::activateDocument(DocumentId id) {
  activeDocument_ = document(id).id();
}

void Application::addCommand(const HostCommand& command) {
  if (command.id.empty()) throw HostError(E_INVALIDARG, "A command needs an id");
  for (auto& c : commands_) {
    if (c.id == command.id) {
      c = command;
      return;
    }
  }
  commands_.push_back(command);
}

const HostCommand* Application::findCommand(const std::u16string& id) const {
  for (const auto& c : commands_) {
    if (c.id == id) return &c;
  }
  return nullptr;
}

ControlId Application::addButton(BarId bar, const std::u16string& categoryId,
                                 const std::u16string& commandId, std::size_t position,
                                 bool temporary) {
  bars_.bar(bar);
  const HostCommand* command = findCommand(commandId);
  if (!command)
    throw HostError(E_INVALIDARG, "No command \"" + toUtf8(commandId) + "\" is registered");
  CommandBarControl control;
  control.caption = command->caption;
  control.commandId = commandId;
  control.categoryId = categoryId;
  control.temporary = temporary;
  return bars_.addControl(bar, std::move(control), position);
}

std::vector<std::uint8_t> Application::readPicture(const std::u16string& path) const {
  auto bytes = files_.read(path);
  if (!bytes) throw HostError(E_INVALIDARG, "The picture \"" + toUtf8(path) + "\" does not exist");
  return *bytes;
}

void Application::setBitmapIcon(BarId bar, ControlId control, const std::u16string& path) {
  bars_.control(bar, control);
  const auto bytes = readPicture(path);
  if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') {
    throw HostError(E_INVALIDARG, "\"" + toUtf8(path) + "\" is not a bitmap file");
  }
  bars_.control(bar, control).bitmapPath = path;
}

void Application::setIconFile(BarId bar, ControlId control, const std::u16string& path) {
  bars_.control(bar, control);
  const auto bytes = readPicture(path);
  if (bytes.size() < 22 || bytes[0] != 0 || bytes[1] != 0 || bytes[2] != 1 || bytes[3] != 0) {
    throw HostError(E_INVALIDARG, "\"" + toUtf8(path) + "\" is not an icon file");
  }
  bars_.control(bar, control).iconPath = path;
}

void Application::importWorkspace(const std::u16string& path) {
  const auto bytes = files_.read(path);
  if (!bytes) throw HostError(E_FAIL, "The workspace \"" + toUtf8(path) + "\" does not exist");
  Workspace workspace;
  try {
    workspace = parseWorkspace(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  } catch (const WorkspaceSyntaxError& e) {
    throw HostError(E_FAIL, "The workspace \"" + toUtf8(path) + "\" is damaged: " + e.what());
  }
  for (const auto& bar : workspace.bars) {
    std::vector<CommandBarControl> controls;
    for (const auto& button : bar.buttons) {
      CommandBarControl c;
      c.caption = button.caption;
      c.commandId = button.commandId;
      controls.push_back(std::move(c));
    }
    bars_.replaceOrAdd(bar.name, bar.visible, std::move(controls));
  }
}

}  // namespace hostsim::model
