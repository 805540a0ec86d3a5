#include "install_plan.h"

#include <direct.h>

#include "resource_zip.h"
#include "setup/resource.h"
#include "system_checks.h"

namespace {

constexpr const char16_t* kPlugin = u"ostrabel.cpg";

struct UnpackStep {
  UINT archive;
  SuiteFolder folder;
  const char16_t* entry;
};

struct RemoveStep {
  SuiteFolder folder;
  const char16_t* file;
};

constexpr UnpackStep kPlugins32{IDR_ZIP_PLUGIN_32, SuiteFolder::kPlugins, kPlugin};
constexpr UnpackStep kPlugins64{IDR_ZIP_PLUGIN_64, SuiteFolder::kPlugins64, kPlugin};

// Row i is host entry i. Entry 5 asks archive 188 for "vellumorin.cpg", which it does not
// hold, so nothing comes of that step.
const std::vector<UnpackStep> kInstallRows[kHostEntries] = {
    {kPlugins32},
    {kPlugins32},
    {kPlugins32, kPlugins64},
    {kPlugins32, kPlugins64},
    {kPlugins64, kPlugins32},
    {kPlugins32, {IDR_ZIP_PLUGIN_32, SuiteFolder::kPlugins, u"vellumorin.cpg"}},
    {kPlugins64, kPlugins32},
    {kPlugins64, kPlugins32},
    {kPlugins64, kPlugins32},
    {kPlugins64, kPlugins32},
};

constexpr RemoveStep kPluginFile{SuiteFolder::kPlugins, kPlugin};
constexpr RemoveStep kPlugin64File{SuiteFolder::kPlugins64, kPlugin};
constexpr RemoveStep kAddonUi{SuiteFolder::kAddon, u"AppUI.xslt"};
constexpr RemoveStep kAddonFile{SuiteFolder::kAddon, u"CorelDrw.addon"};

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

bool Chosen(const std::vector<HostEntry>& table, const std::vector<bool>& ticked, std::size_t i) {
  return i < table.size() && i < ticked.size() && ticked[i] && HasUsableRoot(table[i]);
}

}  // namespace

std::u16string SuiteFolderPath(const std::u16string& root, SuiteFolder folder) {
  switch (folder) {
    case SuiteFolder::kPlugins:
      return root + u"Draw\\Plugins\\";
    case SuiteFolder::kPlugins64:
      return root + u"Draw\\Plugins64\\";
    case SuiteFolder::kAddon:
      return root + u"Programs\\Addons\\vellumor\\";
  }
  return root;
}

void InstallDataFiles() {
  if (!FolderExists(kDataFolder)) _mkdir("c:\\pandrel");
  for (const char16_t* file : kDataFiles)
    ExtractResourceZipEntry(kDataFolder, IDR_ZIP_PLUGIN_32, file);
}

void InstallPlugins(const std::vector<HostEntry>& table, const std::vector<bool>& ticked) {
  for (std::size_t i = 0; i < kHostEntries; ++i) {
    if (!Chosen(table, ticked, i)) continue;
    for (const UnpackStep& step : kInstallRows[i]) {
      ExtractResourceZipEntry(SuiteFolderPath(table[i].root, step.folder).c_str(), step.archive,
                              step.entry);
    }
  }
}

void UninstallPlugins(const std::vector<HostEntry>& table, const std::vector<bool>& ticked) {
  for (std::size_t i = 0; i < kHostEntries; ++i) {
    if (!Chosen(table, ticked, i)) continue;
    for (const RemoveStep& step : kUninstallRows[i]) {
      DeleteFileW((SuiteFolderPath(table[i].root, step.folder) + step.file).c_str());
    }
  }
}
