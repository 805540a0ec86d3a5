/*
 * Prepares the simulated machine: FreshMachine empties the prefix folder and publishes its
 * absolute path in MACHINE_PREFIX, OnMachine maps a Windows path to a file of this computer
 * through machine::HostPath, and Install sends every destination through OnMachine while copying
 * data and plug-ins. Every copy overwrites, so Install can repeat on a machine that already holds
 * the files.
 */
#include "machine_setup.h"

#include <machine/prefix.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace showcase {

namespace fs = std::filesystem;

void FreshMachine(const fs::path& prefix) {
  fs::remove_all(prefix);
  fs::create_directories(prefix);
  // The 1 replaces a MACHINE_PREFIX already set, and the absolute path holds whatever working
  // directory a child has.
  setenv("MACHINE_PREFIX", fs::absolute(prefix).c_str(), 1);
}

fs::path OnMachine(const std::u16string& windowsPath) {
  const std::optional<fs::path> path = machine::HostPath(windowsPath);
  if (!path) throw std::runtime_error("not a path of the machine");
  return *path;
}

Installation Install(const std::vector<fs::path>& dataFolders,
                     const std::vector<fs::path>& dataFiles, const fs::path& builtPlugins,
                     const std::vector<std::string>& pluginNames) {
  const fs::path data = OnMachine(u"c:\\pandrel");
  fs::create_directories(data / "bmp");
  for (const fs::path& file : dataFiles)
    fs::copy_file(file, data / file.filename(), fs::copy_options::overwrite_existing);
  for (const fs::path& folder : dataFolders) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.is_regular_file())
        fs::copy_file(entry.path(), data / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
    }
  }
  // The stream is a temporary, so the file is written and closed before the next statement; the
  // partner file below is made the same way with nothing written, which leaves it empty.
  std::ofstream(data / "tessvar.ini") << "[MAIN]\r\nx8=1\r\n";

  Installation installation;
  installation.pluginFolder = OnMachine(kPluginFolder);
  fs::create_directories(installation.pluginFolder);
  for (const std::string& name : pluginNames) {
    const fs::path built = builtPlugins / name;
    fs::copy_file(built, installation.pluginFolder / name, fs::copy_options::overwrite_existing);
    installation.plugins.push_back(name);
  }
  fs::create_directories(OnMachine(kPartnerFolder));
  std::ofstream(OnMachine(kPartnerFolder) / "vellumor_2.cpg");
  return installation;
}

}  // namespace showcase
