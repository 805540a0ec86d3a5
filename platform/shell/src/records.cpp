// The shell's records. The shell runs on the user-interface thread, as shell32's windows
// do, so the records need no lock.
#include "record_store.h"

namespace shell {
namespace {

struct Records {
  std::vector<ShellExecuteRecord> executions;
  std::vector<NavigationRecord> navigations;
  std::vector<ContextMenuRecord> contextMenus;
};

Records& Store() {
  static Records records;
  return records;
}

}  // namespace

const std::vector<ShellExecuteRecord>& ShellExecutions() {
  return Store().executions;
}
const std::vector<NavigationRecord>& Navigations() {
  return Store().navigations;
}
const std::vector<ContextMenuRecord>& BrowserContextMenus() {
  return Store().contextMenus;
}

void ResetShellRecords() {
  Store() = Records{};
}

namespace detail {

void Record(ShellExecuteRecord record) {
  Store().executions.push_back(std::move(record));
}
void Record(NavigationRecord record) {
  Store().navigations.push_back(std::move(record));
}
void Record(ContextMenuRecord record) {
  Store().contextMenus.push_back(record);
}

}  // namespace detail
}  // namespace shell
