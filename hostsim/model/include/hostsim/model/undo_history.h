// The host's undo list: named steps of recorded inverses. BeginActionGroup/EndActionGroup
// make one step of everything between them (nested groups join the outer one); a change
// outside any group is a step of its own named by the operation.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hostsim/model/content.h"

namespace hostsim::model {

struct UndoStep {
  std::u16string name;
  UndoJournal entries;
  std::vector<ShapeId> selectionBefore;
};

class UndoHistory : public UndoSink {
 public:
  void BeginGroup(const std::u16string& name, const std::vector<ShapeId>& selection);
  // Throws HostError (E_FAIL) when no group is open.
  void EndGroup();
  bool GroupOpen() const { return groupDepth_ > 0; }

  // Brackets one operation; steps without a change are dropped. Nesting is counted.
  void BeginOperation(std::u16string_view name, const std::vector<ShapeId>& selection);
  void EndOperation();

  void Record(UndoEntry&& entry) override;
  bool KeepsStateOf(ShapeId id) const override;

  const std::deque<UndoStep>& Steps() const { return steps_; }
  // Takes the last step off the list. Throws HostError while a group is open or when the
  // list is empty.
  UndoStep TakeLast();

 private:
  void OpenStep(std::u16string_view name, const std::vector<ShapeId>& selection);

  // Steps stay where they are as the list grows (a vector would copy their journals).
  std::deque<UndoStep> steps_;
  bool stepOpen_ = false;
  // The first shape made within the open step. Ids only grow, so the shapes made within the
  // step are those from this one on.
  std::optional<ShapeId> firstMadeInStep_;
  int groupDepth_ = 0;
  int operationDepth_ = 0;
  bool operationOpenedStep_ = false;
};

}  // namespace hostsim::model
