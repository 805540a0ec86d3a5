// Any bytes as the condition of an #if, with macros that name numbers, expressions, nothing
// and themselves: evaluated, or refused with the file and line.
#include <algorithm>

#include "rc_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const rc_fuzz::ScriptFolder folder;
  std::string condition(reinterpret_cast<const char*>(data), size);
  std::replace(condition.begin(), condition.end(), '\n', ' ');
  rc_fuzz::Compile(folder,
                   "#define ONE 1\n"
                   "#define TWO (ONE+ONE)\n"
                   "#define BIG 9223372036854775807\n"
                   "#define SELF SELF\n"
                   "#define EMPTY\n"
                   "#define LOOP_A LOOP_B\n"
                   "#define LOOP_B LOOP_A\n"
                   "#if " +
                       condition +
                       "\n"
                       "1 RCDATA BEGIN 1 END\n"
                       "#elif !(" +
                       condition +
                       ")\n"
                       "2 RCDATA BEGIN 2 END\n"
                       "#endif\n");
  return 0;
}
