// The error every failed host operation raises inside the simulated host: a result code and
// a description. The interface layer turns it into a failing HRESULT with error information.
#pragma once

#include <winerror.h>

#include <stdexcept>
#include <string>

namespace hostsim::model {

class HostError : public std::runtime_error {
 public:
  // `description` is UTF-8 and reaches the plug-in as the error's description.
  HostError(HRESULT code, const std::string& description)
      : std::runtime_error(description), code_(code) {}

  HRESULT Code() const { return code_; }

 private:
  HRESULT code_;
};

}  // namespace hostsim::model
