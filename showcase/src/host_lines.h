// The simulated drawing host's scenario lines inside a desktop session: one host runs every
// script of the showcase, and each line keeps its number in errors.
#pragma once

#include <desktop/session.h>

#include <filesystem>
#include <ostream>

#include "hostsim/runner/scenario.h"

namespace showcase {

class HostLines : public desktop::SessionExtension {
 public:
  // `inputs`: where the host's input files (plug-ins) are found; `outputs`: where its
  // documents and screenshots go.
  HostLines(std::filesystem::path inputs, std::filesystem::path outputs, std::ostream& report);

  bool Knows(std::string_view action) const override;
  void Check(const desktop::SessionLine& line) override;
  void Run(const desktop::SessionLine& line) override;

 private:
  hostsim::runner::ScenarioRunner runner_;
};

}  // namespace showcase
