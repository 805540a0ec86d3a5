/*
 * Turns the host table and the page's ticks into file work. Each host entry has a row of unpack
 * steps and a row of delete steps, and both are run in row order through one loop. That loop skips
 * unticked or unfound entries and reports entries without a usable root. Folder paths are the
 * entry's root plus a fixed subfolder, and each failure becomes one NotDone line. The data files
 * go to the fixed data folder, apart from any entry.
 */
#include "install_plan.h"

#include <direct.h>

#include <functional>

#include "resource_zip.h"
#include "setup/resource.h"
#include "system_checks.h"

namespace {

constexpr const char16_t* kPlugin = u"ostrabel.cpg";

// One unpack: the resource archive, the folder under the root and the archive entry, whose name
// also ends the path reported on failure.
struct UnpackStep {
  UINT archive;
  SuiteFolder folder;
  const char16_t* entry;
};

struct RemoveStep {
  SuiteFolder folder;
  const char16_t* file;
};

constexpr UnpackStep kPlugins32{IDR_ZIP_PLUGIN_32, SuiteFolder::Plugins, kPlugin};
constexpr UnpackStep Plugins64{IDR_ZIP_PLUGIN_64, SuiteFolder::Plugins64, kPlugin};

// Row i is host entry i. Entry 5 asks archive 188 for "vellumorin.cpg", which it does not
// hold, so nothing comes of that step.
const std::vector<UnpackStep> kInstallRows[kHostEntries] = {
    {kPlugins32},
    {kPlugins32},
    {kPlugins32, Plugins64},
    {kPlugins32, Plugins64},
    {Plugins64, kPlugins32},
    {kPlugins32, {IDR_ZIP_PLUGIN_32, SuiteFolder::Plugins, u"vellumorin.cpg"}},
    {Plugins64, kPlugins32},
    {Plugins64, kPlugins32},
    {Plugins64, kPlugins32},
    {Plugins64, kPlugins32},
};

constexpr RemoveStep kPluginFile{SuiteFolder::Plugins, kPlugin};
constexpr RemoveStep kPlugin64File{SuiteFolder::Plugins64, kPlugin};
constexpr RemoveStep kAddonUi{SuiteFolder::Addon, u"AppUI.xslt"};
constexpr RemoveStep kAddonFile{SuiteFolder::Addon, u"CorelDrw.addon"};

// Row i is host entry i; files go in row order, and one absent from disk is skipped, not reported.
const std::vector<RemoveStep> kUninstallRows[kHostEntries] = {
    {kPluginFile},
    {kPluginFile, kAddonUi, kAddonFile},
    {kPluginFile, kPlugin64File, kAddonUi, kAddonFile},
    {kPluginFile, kPlugin64File},
    {kPlugin64File, kPluginFile, kAddonUi, kAddonFile},
    {kPlugin64File, kPluginFile},
    {kPlugin64File, kPluginFile},
    {kPlugin64File, kPluginFile},
    {kPlugin64File, kPluginFile},
    {kPlugin64File, kPluginFile},
};

// The data files of archive 188, in the order they are unpacked.
constexpr const char16_t* kDataFiles[] = {u"y1.bmp", u"y2.bmp", u"y3.bmp", u"x8zq.cdws",
                                          u"y1.ico", u"y2.ico", u"y3.ico"};

// Ticked and found; whether its root can be used is asked apart.
bool Chosen(const std::vector<HostEntry>& table, const std::vector<bool>& ticked, std::size_t i) {
  // The size checks make entries past the end of either vector count as not chosen: with `ticked`
  // of size 3, entries 3 to 9 are left alone.
  return i < table.size() && i < ticked.size() && ticked[i] && table[i].found != 0;
}

std::u16string NoFolderFor(std::size_t entry) {
  return std::u16string(u"CorelDRAW ") + kHostVersionRows[entry].caption +
         u"：找不到可用的安装文件夹";
}

// Runs `work` for each chosen entry with a usable root; a chosen entry without one is named
// among what was not done.
NotDone ForChosenEntries(const std::vector<HostEntry>& table, const std::vector<bool>& ticked,
                         const std::function<void(std::size_t, NotDone&)>& work) {
  NotDone notDone;
  // Every index is below kHostEntries, so the install, uninstall and version rows can be indexed
  // directly; Chosen has already bounded `table`.
  for (std::size_t i = 0; i < kHostEntries; ++i) {
    if (!Chosen(table, ticked, i)) continue;
    if (HasUsableRoot(table[i])) {
      work(i, notDone);
    } else {
      notDone.push_back(NoFolderFor(i));
    }
  }
  return notDone;
}

// Lets uninstall tell an absent file, which needs no line, from one that could not be deleted.
bool Exists(const std::u16string& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

std::u16string SuiteFolderPath(const std::u16string& root, SuiteFolder folder) {
  switch (folder) {
    case SuiteFolder::Plugins:
      return root + u"Draw\\Plugins\\";
    case SuiteFolder::Plugins64:
      return root + u"Draw\\Plugins64\\";
    case SuiteFolder::Addon:
      return root + u"Programs\\Addons\\vellumor\\";
  }
  return root;
}

NotDone InstallDataFiles() {
  // Only the last level is created. A failed extraction of one file does not stop the others.
  if (!FolderExists(kDataFolder)) _mkdir("c:\\pandrel");
  NotDone notDone;
  const std::u16string folder = std::u16string(kDataFolder) + u"\\";
  for (const char16_t* file : kDataFiles) {
    if (ExtractResourceZipEntry(kDataFolder, IDR_ZIP_PLUGIN_32, file) == ExtractOutcome::Failed)
      notDone.push_back(folder + file);
  }
  return notDone;
}

NotDone InstallPlugins(const std::vector<HostEntry>& table, const std::vector<bool>& ticked) {
  return ForChosenEntries(table, ticked, [&](std::size_t i, NotDone& notDone) {
    for (const UnpackStep& step : kInstallRows[i]) {
      const std::u16string folder = SuiteFolderPath(table[i].root, step.folder);
      // Outcomes other than Failed add no line; a failure reports the folder joined with the entry
      // name, such as root + "Draw\Plugins\ostrabel.cpg".
      if (ExtractResourceZipEntry(folder.c_str(), step.archive, step.entry) ==
          ExtractOutcome::Failed)
        notDone.push_back(folder + step.entry);
    }
  });
}

NotDone UninstallPlugins(const std::vector<HostEntry>& table, const std::vector<bool>& ticked) {
  return ForChosenEntries(table, ticked, [&](std::size_t i, NotDone& notDone) {
    for (const RemoveStep& step : kUninstallRows[i]) {
      const std::u16string path = SuiteFolderPath(table[i].root, step.folder) + step.file;
      if (Exists(path) && !DeleteFileW(path.c_str())) notDone.push_back(path);
    }
  });
}
