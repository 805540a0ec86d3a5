// The host's command bars and their controls. Bars and controls have ids that stay valid
// while they exist, so interface objects can find them again or fail cleanly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hostsim::model {

using BarId = std::uint32_t;
using ControlId = std::uint32_t;

struct CommandBarControl {
  ControlId id = 0;
  std::u16string caption;
  std::u16string commandId;
  std::u16string categoryId;
  std::u16string bitmapPath;  // picture set by SetBitmapIcon
  std::u16string iconPath;    // picture set by SetIconFile
  bool temporary = false;
};

struct CommandBar {
  BarId id = 0;
  std::u16string name;
  bool visible = true;
  bool builtIn = false;
  std::vector<CommandBarControl> controls;
};

class CommandBarSet {
 public:
  // The host's own bars: "Standard" (visible, with New, Open and Save) and "Toolbox".
  CommandBarSet();

  const std::vector<CommandBar>& Bars() const { return bars_; }
  // 1-based. Throws HostError (DISP_E_BADINDEX) out of range.
  const CommandBar& At(std::size_t index) const;
  // The first bar of that name, exactly; none when absent.
  std::optional<BarId> FindByName(const std::u16string& name) const;
  // Throws HostError when the bar was deleted.
  const CommandBar& Bar(BarId id) const;
  CommandBar& Bar(BarId id);
  bool Exists(BarId id) const;

  BarId Add(const std::u16string& name, bool visible);
  // Throws HostError for the host's own bars.
  void Remove(BarId id);
  void SetVisible(BarId id, bool visible);

  // Inserts a control at the 1-based `position` (0 or past the end: at the end).
  ControlId AddControl(BarId bar, CommandBarControl control, std::size_t position);
  // The control and the bar holding it; throws HostError when either was deleted.
  CommandBarControl& Control(BarId bar, ControlId id);
  const CommandBarControl& Control(BarId bar, ControlId id) const;

  // Puts a bar read from a workspace in place of the bar of the same name, or after the last.
  void ReplaceOrAdd(const std::u16string& name, bool visible,
                    std::vector<CommandBarControl> controls);

 private:
  std::vector<CommandBar> bars_;
  BarId nextBarId_ = 1;
  ControlId nextControlId_ = 1;
};

}  // namespace hostsim::model
