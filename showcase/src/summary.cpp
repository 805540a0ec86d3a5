/*
 * Collects the showcase's step outcomes in order and renders them as a report. Ran, Skipped and
 * Failed each append one entry with a status word, and AnyFailed scans for the "FAILED" status, so
 * that word and the check must stay in step. Text lists the entries in the order they were added,
 * then walks the output tree for a sorted file listing.
 */
#include "summary.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace showcase {

namespace fs = std::filesystem;

void Summary::Ran(const std::string& step, const std::string& what) {
  entries_.push_back({"ran", step, what});
}

void Summary::Skipped(const std::string& step, const std::string& why) {
  entries_.push_back({"skipped", step, why});
}

void Summary::Failed(const std::string& step, const std::string& why) {
  entries_.push_back({"FAILED", step, why});
}

bool Summary::AnyFailed() const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [](const Entry& e) { return e.status == "FAILED"; });
}

std::string Summary::Text(const fs::path& out, const fs::path& machine) const {
  std::ostringstream text;
  text << "Pandrel suite showcase: the plug-ins in the simulated drawing host and the table "
          "program,\n"
          "driven by scripted desktop sessions (showcase/scenarios/).\n\n";
  for (const Entry& e : entries_) {
    // Status is padded to 8 columns and step to 14, left aligned; a longer value pushes the later
    // columns right rather than being cut.
    text << std::left << std::setw(8) << e.status << " " << std::setw(14) << e.step << " " << e.text
         << "\n";
  }
  std::vector<std::string> files;
  for (auto it = fs::recursive_directory_iterator(out); it != fs::recursive_directory_iterator();
       ++it) {
    // The machine folder is named in the heading instead, so its contents are pruned from the walk
    // rather than listed.
    if (it->path() == machine) {
      it.disable_recursion_pending();
      continue;
    }
    // summary.txt is left out because the report itself is written there.
    if (it->is_regular_file() && it->path().filename() != "summary.txt") {
      files.push_back(fs::relative(it->path(), out).string());
    }
  }
  // Directory iteration order is unspecified, so sorting keeps the listing the same from run to
  // run.
  std::sort(files.begin(), files.end());
  text << "\nFiles in " << out.filename().string() << "/ (the simulated machine is in "
       << machine.filename().string() << "/):\n";
  for (const std::string& file : files) text << "  " << file << "\n";
  return text.str();
}

}  // namespace showcase
