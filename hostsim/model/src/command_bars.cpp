#include "hostsim/model/command_bars.h"

#include <algorithm>
#include <string>

#include "hostsim/model/host_error.h"
#include "hostsim/model/utf.h"

namespace hostsim::model {

CommandBarSet::CommandBarSet() {
  const BarId standard = add(u"Standard", true);
  bar(standard).builtIn = true;
  for (const char16_t* caption : {u"New", u"Open", u"Save"}) {
    CommandBarControl c;
    c.caption = caption;
    c.commandId = std::u16string(u"File") + caption;
    addControl(standard, c, 0);
  }
  const BarId toolbox = add(u"Toolbox", true);
  bar(toolbox).builtIn = true;
}

const CommandBar& CommandBarSet::at(std::size_t index) const {
  if (index < 1 || index > bars_.size()) {
    throw HostError(DISP_E_BADINDEX, "No command bar " + std::to_string(index) + " (there are " +
                                         std::to_string(bars_.size()) + ")");
  }
  return bars_[index - 1];
}

std::optional<BarId> CommandBarSet::findByName(const std::u16string& name) const {
  auto it =
      std::find_if(bars_.begin(), bars_.end(), [&](const CommandBar& b) { return b.name == name; });
  if (it == bars_.end()) return std::nullopt;
  return it->id;
}

bool CommandBarSet::exists(BarId id) const {
  return std::any_of(bars_.begin(), bars_.end(), [id](const CommandBar& b) { return b.id == id; });
}

const CommandBar& CommandBarSet::bar(BarId id) const {
  return const_cast<CommandBarSet*>(this)->bar(id);
}

CommandBar& CommandBarSet::bar(BarId id) {
  auto it =
      std::find_if(bars_.begin(), bars_.end(), [id](const CommandBar& b) { return b.id == id; });
  if (it == bars_.end()) throw HostError(E_FAIL, "The command bar has been deleted");
  return *it;
}

BarId CommandBarSet::add(const std::u16string& name, bool visible) {
  CommandBar b;
  b.id = nextBarId_++;
  b.name = name;
  b.visible = visible;
  bars_.push_back(std::move(b));
  return bars_.back().id;
}

void CommandBarSet::remove(BarId id) {
  if (bar(id).builtIn)
    throw HostError(E_ACCESSDENIED, "The host's own command bars cannot be deleted");
  std::erase_if(bars_, [id](const CommandBar& b) { return b.id == id; });
}

void CommandBarSet::setVisible(BarId id, bool visible) {
  bar(id).visible = visible;
}

ControlId CommandBarSet::addControl(BarId barId, CommandBarControl control, std::size_t position) {
  CommandBar& b = bar(barId);
  control.id = nextControlId_++;
  const std::size_t at =
      position == 0 || position > b.controls.size() ? b.controls.size() : position - 1;
  b.controls.insert(b.controls.begin() + static_cast<std::ptrdiff_t>(at), std::move(control));
  return b.controls[at].id;
}

CommandBarControl& CommandBarSet::control(BarId barId, ControlId id) {
  CommandBar& b = bar(barId);
  auto it = std::find_if(b.controls.begin(), b.controls.end(),
                         [id](const CommandBarControl& c) { return c.id == id; });
  if (it == b.controls.end()) throw HostError(E_FAIL, "The control has been deleted");
  return *it;
}

const CommandBarControl& CommandBarSet::control(BarId barId, ControlId id) const {
  return const_cast<CommandBarSet*>(this)->control(barId, id);
}

void CommandBarSet::replaceOrAdd(const std::u16string& name, bool visible,
                                 std::vector<CommandBarControl> controls) {
  for (auto& c : controls) c.id = nextControlId_++;
  if (auto existing = findByName(name)) {
    CommandBar& b = bar(*existing);
    b.visible = visible;
    b.controls = std::move(controls);
    return;
  }
  const BarId id = add(name, visible);
  bar(id).controls = std::move(controls);
}

}  // namespace hostsim::model
