// vellumor_pack_archive OUT.zip NAME=FILE...: writes a zip archive holding each FILE deflated
// under the entry NAME, in the order given. The build makes the setup program's "MYZIP"
// resources with it from this project's own ostrabel and its data files.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "unzip/testing/zip_builder.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: vellumor_pack_archive OUT.zip NAME=FILE...\n";
    return 2;
  }
  try {
    std::vector<ZipBuildEntry> entries;
    for (int i = 2; i < argc; ++i) {
      const std::string argument = argv[i];
      const std::size_t equals = argument.find('=');
      if (equals == std::string::npos || equals == 0)
        throw std::runtime_error(argument + ": NAME=FILE expected");
      std::ifstream in(argument.substr(equals + 1), std::ios::binary);
      if (!in) throw std::runtime_error("cannot read " + argument.substr(equals + 1));
      std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      entries.emplace_back(argument.substr(0, equals), std::move(data));
    }
    const std::vector<std::uint8_t> archive = BuildZip(entries);
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    if (!out.write(reinterpret_cast<const char*>(archive.data()),
                   static_cast<std::streamsize>(archive.size())))
      throw std::runtime_error(std::string("cannot write ") + argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "vellumor_pack_archive: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
