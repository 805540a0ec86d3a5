// A fresh simulated machine for the showcase, with the plug-ins and their data installed as
// the setup program leaves them: data files in c:\pandrel\, plug-ins in the host's
// Draw\Plugins64 folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace showcase {

// The suite of CorelDRAW X8: the setup program installs into its Draw\Plugins64 folder, and
// the simulated host's program folder is its Programs64 folder, whose Plugins64 folder holds
// vellumorin's partner file.
inline constexpr const char16_t* kSuiteX8 =
    u"c:\\Program Files\\Corel\\CorelDRAW Graphics Suite X8\\";
inline constexpr const char16_t* kPluginFolder =
    u"c:\\Program Files\\Corel\\CorelDRAW Graphics Suite X8\\Draw\\Plugins64";
inline constexpr const char16_t* kPartnerFolder =
    u"c:\\Program Files\\Corel\\CorelDRAW Graphics Suite X8\\Programs64\\Plugins64";

struct Installation {
  std::filesystem::path pluginFolder;  // where the host finds the plug-ins here
  std::vector<std::string> plugins;    // installed plug-in files
};

// Empties `prefix` and names it in MACHINE_PREFIX for this process and its children.
void FreshMachine(const std::filesystem::path& prefix);

// Copies every file of each data folder and each of `dataFiles` into c:\pandrel\ (with the
// folder c:\pandrel\bmp\ that screen captures go to), and each plug-in into the plug-in
// folder. vellumorin's partner, vellumor_2.cpg, stands as an empty file in its folder, and
// tessvar.ini asks for the workspace's first-run import on version 18. Throws when a file
// is missing or the machine cannot be written.
Installation Install(const std::vector<std::filesystem::path>& dataFolders,
                     const std::vector<std::filesystem::path>& dataFiles,
                     const std::filesystem::path& builtPlugins,
                     const std::vector<std::string>& pluginNames);

// The file of this computer behind a Windows path of the machine.
std::filesystem::path OnMachine(const std::u16string& windowsPath);

}  // namespace showcase
