// iconv descriptors kept open for the thread's later conversions: opening one costs far more
// than converting a line.
#pragma once

#include <iconv.h>

#include <cerrno>
#include <cstddef>

#include "windef.h"

namespace kernel {

class IconvConverter {
 public:
  // Room past the end of a conversion's output that its last call may need.
  static constexpr size_t kSlack = 8;

  enum class Direction { ToWide, FromWide };

  // The thread's converter between a code page (by its iconv name) and UTF-16, reset to its
  // initial state; null when iconv does not know the name.
  static IconvConverter* Get(UINT codePage, const char* name, Direction direction);

  explicit IconvConverter(iconv_t cd) : cd_(cd) {}
  ~IconvConverter() { iconv_close(cd_); }
  IconvConverter(const IconvConverter&) = delete;
  IconvConverter& operator=(const IconvConverter&) = delete;

  // Converts as much of [in, in + inLeft) as it can onto the end of `out` (a string of
  // bytes or of UTF-16 units, grown as needed, or a FixedOutput); returns the errno that
  // stopped it (0 when all was done) with `in` at the sequence it could not convert. E2BIG
  // comes back only from an output that cannot grow.
  template <class String>
  int Run(const char*& in, size_t& inLeft, String& out) {
    using Unit = typename String::value_type;
    for (;;) {
      // Decoding makes no more units than bytes, encoding mostly no more bytes than it
      // reads; E2BIG makes room for the rest. The slack holds any one character.
      const size_t used = out.size();
      out.resize(used + inLeft + kSlack);
      char* const start = reinterpret_cast<char*>(out.data() + used);
      char* outPtr = start;
      size_t outLeft = (out.size() - used) * sizeof(Unit);
      const size_t result = iconv(cd_, const_cast<char**>(&in), &inLeft, &outPtr, &outLeft);
      const int error = result == static_cast<size_t>(-1) ? errno : 0;
      out.resize(Written(out, outPtr));
      if (error != E2BIG || outPtr == start) return error;
    }
  }

  // Writes what a converter that joins characters still holds back, and returns to the
  // initial state; false when that did not fit.
  template <class String>
  bool Finish(String& out) {
    const size_t used = out.size();
    out.resize(used + kSlack);
    char* outPtr = reinterpret_cast<char*>(out.data() + used);
    size_t outLeft = (out.size() - used) * sizeof(typename String::value_type);
    const size_t result = iconv(cd_, nullptr, nullptr, &outPtr, &outLeft);
    out.resize(Written(out, outPtr));
    return result != static_cast<size_t>(-1);
  }

 private:
  template <class String>
  static size_t Written(const String& out, const char* end) {
    return static_cast<size_t>(end - reinterpret_cast<const char*>(out.data())) /
           sizeof(typename String::value_type);
  }

  iconv_t cd_;
};

}  // namespace kernel
