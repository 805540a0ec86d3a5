// Any bytes as a resource script, in a folder with a header, a script, a picture and an icon
// it may name: compiled and emitted, or refused with the file and line. Nothing else may
// happen (a crash, a hang, an error of the system's own, memory without end).
#include "rc_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const rc_fuzz::ScriptFolder folder;
  rc_fuzz::Compile(folder, std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
