// The host table: one entry per host version and registry view, filled by the installer
// page and read by install and uninstall, each entry paired with its own check box.
#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <vector>

struct HostEntry {
  int found = 0;        // 1 when the version's registry key opened
  std::u16string root;  // the suite root, ending in a backslash; empty when unknown
};

// The process-wide table.
std::vector<HostEntry>& HostTable();

inline constexpr int kHostEntries = 10;

// What the page shows of each entry, in table order.
struct HostVersionRow {
  const char16_t* caption;  // the check box's caption
  int boxId;
  const char16_t* missingLabel;  // its part of the missing-versions sentence
};
extern const std::array<HostVersionRow, kHostEntries> kHostVersionRows;

// True when install and uninstall may write under the entry's root: the version was found
// and the root is an absolute folder on a drive: "X:\" or "X:/", or "\\?\X:\". Relative and
// drive-relative roots ("Corel\", "c:Corel\") and network paths are not used.
bool HasUsableRoot(const HostEntry& entry);
