/*
 * Collects undo steps from nested groups and operations, each nesting level tracked with its own
 * depth counter. Only the outermost group or operation opens a step, and an operation begun inside
 * an open step joins it. Record adds entries only while a step is open. Undoing through TakeLast
 * is refused while a group is open.
 */
#include "hostsim/model/undo_history.h"

#include "hostsim/model/host_error.h"

namespace hostsim::model {

// Clears firstMadeInStep_ so that KeepsStateOf starts fresh for the new step.
void UndoHistory::OpenStep(std::u16string_view name, const std::vector<ShapeId>& selection) {
  steps_.push_back(UndoStep{std::u16string(name), {}, selection});
  stepOpen_ = true;
  firstMadeInStep_.reset();
}

void UndoHistory::BeginGroup(const std::u16string& name, const std::vector<ShapeId>& selection) {
  // Inner groups only count depth; only the outermost one can open a step.
  if (groupDepth_++ > 0) return;
  if (stepOpen_) {
    // A group begun inside an operation joins that operation's step.
    return;
  }
  OpenStep(name, selection);
}

void UndoHistory::EndGroup() {
  if (groupDepth_ == 0) throw HostError(E_FAIL, "No action group is open");
  // Ending the outermost group leaves the step open while an operation is still running.
  if (--groupDepth_ > 0 || operationDepth_ > 0) return;
  stepOpen_ = false;
}

void UndoHistory::BeginOperation(std::u16string_view name, const std::vector<ShapeId>& selection) {
  if (operationDepth_++ > 0) return;
  // An operation closes only a step that it opened itself.
  operationOpenedStep_ = !stepOpen_;
  if (operationOpenedStep_) OpenStep(name, selection);
}

void UndoHistory::EndOperation() {
  if (operationDepth_ == 0 || --operationDepth_ > 0) return;
  if (!operationOpenedStep_) return;
  operationOpenedStep_ = false;
  if (groupDepth_ > 0) return;  // a group begun inside the operation keeps the step open
  stepOpen_ = false;
  // A step that recorded nothing is dropped, so it never appears in the undo list.
  if (steps_.back().entries.empty()) steps_.pop_back();
}

void UndoHistory::Record(UndoEntry&& entry) {
  if (!stepOpen_) return;
  // Remembers the id of the first shape added in this step.
  if (const auto* added = std::get_if<undo::ShapeAdded>(&entry); added && !firstMadeInStep_)
    firstMadeInStep_ = added->id;
  steps_.back().entries.push_back(std::move(entry));
}

bool UndoHistory::KeepsStateOf(ShapeId id) const {
  // Ids at or above the first shape added in this step are treated as made within it. KeepsStateOf
  // returns false for them and for every shape when no step is open.
  return stepOpen_ && !(firstMadeInStep_ && id >= *firstMadeInStep_);
}

UndoStep UndoHistory::TakeLast() {
  if (groupDepth_ > 0) throw HostError(E_FAIL, "Cannot undo while an action group is open");
  if (steps_.empty()) throw HostError(E_FAIL, "Nothing to undo");
  UndoStep step = std::move(steps_.back());
  steps_.pop_back();
  return step;
}

}  // namespace hostsim::model
