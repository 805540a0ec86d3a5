// What install and uninstall do: the data files into the fixed data folder, and for each
// host entry whose box is ticked and whose version was found, the plug-in into its folders
// or the plug-in and older add-on files out of them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "host_table.h"

inline constexpr const char16_t* kDataFolder = u"c:\\pandrel";
inline constexpr const char16_t* kHostImageName = u"CorelDRW.exe";

// The folders under a suite root that install and uninstall touch.
enum class SuiteFolder { kPlugins, kPlugins64, kAddon };

// The folder's path under `root`, ending in a backslash.
std::u16string SuiteFolderPath(const std::u16string& root, SuiteFolder folder);

// Unpacks the data files (pictures, icons, workspace) of archive 188 into the data folder,
// creating the folder (one level) when it is missing.
void InstallDataFiles();

// For each entry i whose box is ticked (`ticked[i]`) and that has a usable root, unpacks
// the plug-in as its row of the install table says, in table order.
void InstallPlugins(const std::vector<HostEntry>& table, const std::vector<bool>& ticked);

// For the same entries, deletes the plug-in and add-on files its row of the uninstall table
// names; files of the data folder stay.
void UninstallPlugins(const std::vector<HostEntry>& table, const std::vector<bool>& ticked);
