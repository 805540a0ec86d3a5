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
enum class SuiteFolder { Plugins, Plugins64, Addon };

// The folder's path under `root`, ending in a backslash.
std::u16string SuiteFolderPath(const std::u16string& root, SuiteFolder folder);

// What an operation could not do, one line each in the user's words: the full path of a file
// not written (or not deleted), or a ticked version with no folder to work in. Empty when
// everything was done.
using NotDone = std::vector<std::u16string>;

// Unpacks the data files (pictures, icons, workspace) of archive 188 into the data folder,
// creating the folder (one level) when it is missing.
NotDone InstallDataFiles();

// For each entry i whose box is ticked (`ticked[i]`) and whose version was found, unpacks
// the plug-in as its row of the install table says, in table order. A found entry without a
// usable root writes nothing and is named among what was not done.
NotDone InstallPlugins(const std::vector<HostEntry>& table, const std::vector<bool>& ticked);

// For the same entries, deletes the plug-in and add-on files its row of the uninstall table
// names, where they exist; files of the data folder stay.
NotDone UninstallPlugins(const std::vector<HostEntry>& table, const std::vector<bool>& ticked);
