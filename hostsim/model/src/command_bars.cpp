/*
 * Keeps an ordered list of command bars, each holding an ordered list of controls. Bar and control
 * ids come from counters that only grow, so an id is not handed out again after a removal. The
 * constructor seeds two bars marked builtIn, which Remove refuses. Lookups by id throw E_FAIL once
 * the bar or control is gone, while At takes a 1-based position in the current order.
 */
#include "hostsim/model/command_bars.h"

#include <algorithm>
#include <string>

#include "hostsim/model/host_error.h"
#include "hostsim/model/utf.h"

namespace hostsim::model {

// Add is called before setting builtIn, so the bar gets an ordinary id first. Position 0 appends,
// which puts New, Open and Save in that order.
CommandBarSet::CommandBarSet() {
  const BarId standard = Add(u"Standard", true);
  Bar(standard).builtIn = true;
  for (const char16_t* caption : {u"New", u"Open", u"Save"}) {
    CommandBarControl c;
    c.caption = caption;
    c.commandId = std::u16string(u"File") + caption;
    AddControl(standard, c, 0);
  }
  const BarId toolbox = Add(u"Toolbox", true);
  Bar(toolbox).builtIn = true;
}

const CommandBar& CommandBarSet::At(std::size_t index) const {
  // Positions are 1-based, so 0 and anything past the count are rejected.
  if (index < 1 || index > bars_.size()) {
    throw HostError(DISP_E_BADINDEX, "No command bar " + std::to_string(index) + " (there are " +
                                         std::to_string(bars_.size()) + ")");
  }
  return bars_[index - 1];
}

std::optional<BarId> CommandBarSet::FindByName(const std::u16string& name) const {
  auto it =
      std::find_if(bars_.begin(), bars_.end(), [&](const CommandBar& b) { return b.name == name; });
  if (it == bars_.end()) return std::nullopt;
  return it->id;
}

bool CommandBarSet::Exists(BarId id) const {
  return std::any_of(bars_.begin(), bars_.end(), [id](const CommandBar& b) { return b.id == id; });
}

const CommandBar& CommandBarSet::Bar(BarId id) const {
  // Shares the single search in the non-const overload. The cast only lets that search run and
  // changes nothing.
  return const_cast<CommandBarSet*>(this)->Bar(id);
}

CommandBar& CommandBarSet::Bar(BarId id) {
  auto it =
      std::find_if(bars_.begin(), bars_.end(), [id](const CommandBar& b) { return b.id == id; });
  if (it == bars_.end()) throw HostError(E_FAIL, "The command bar has been deleted");
  return *it;
}

BarId CommandBarSet::Add(const std::u16string& name, bool visible) {
  CommandBar b;
  b.id = nextBarId_++;
  b.name = name;
  b.visible = visible;
  bars_.push_back(std::move(b));
  return bars_.back().id;
}

void CommandBarSet::Remove(BarId id) {
  // Bar throws for an unknown id before the builtIn check, so removing a missing bar fails with
  // E_FAIL, not E_ACCESSDENIED.
  if (Bar(id).builtIn)
    throw HostError(E_ACCESSDENIED, "The host's own command bars cannot be deleted");
  std::erase_if(bars_, [id](const CommandBar& b) { return b.id == id; });
}

void CommandBarSet::SetVisible(BarId id, bool visible) {
  Bar(id).visible = visible;
}

ControlId CommandBarSet::AddControl(BarId barId, CommandBarControl control, std::size_t position) {
  CommandBar& b = Bar(barId);
  control.id = nextControlId_++;
  // Position is 1-based, and 0 or past the end appends. With three controls, position 2 inserts at
  // index 1 and becomes the second; positions 0 and 7 both land at index 3.
  const std::size_t at =
      position == 0 || position > b.controls.size() ? b.controls.size() : position - 1;
  b.controls.insert(b.controls.begin() + static_cast<std::ptrdiff_t>(at), std::move(control));
  return b.controls[at].id;
}

CommandBarControl& CommandBarSet::Control(BarId barId, ControlId id) {
  CommandBar& b = Bar(barId);
  auto it = std::find_if(b.controls.begin(), b.controls.end(),
                         [id](const CommandBarControl& c) { return c.id == id; });
  if (it == b.controls.end()) throw HostError(E_FAIL, "The control has been deleted");
  return *it;
}

const CommandBarControl& CommandBarSet::Control(BarId barId, ControlId id) const {
  return const_cast<CommandBarSet*>(this)->Control(barId, id);
}

void CommandBarSet::ReplaceOrAdd(const std::u16string& name, bool visible,
                                 std::vector<CommandBarControl> controls) {
  // Every incoming control gets a fresh id, even when it replaces a bar's controls, so ids of the
  // old controls no longer resolve.
  for (auto& c : controls) c.id = nextControlId_++;
  // An existing bar keeps its id and builtIn flag; only its visibility and controls are replaced
  // wholesale.
  if (auto existing = FindByName(name)) {
    CommandBar& b = Bar(*existing);
    b.visible = visible;
    b.controls = std::move(controls);
    return;
  }
  const BarId id = Add(name, visible);
  Bar(id).controls = std::move(controls);
}

}  // namespace hostsim::model
