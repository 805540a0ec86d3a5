// The one FreeType face the host draws text with, opened on first use and shared by the
// process. Calls are serialised, since a FreeType face is not safe to share between threads.
#pragma once

#include <cstdint>
#include <mutex>

#include "hostsim/model/path.h"

namespace hostsim::geometry {

class GlyphFont {
 public:
  // Throws model::HostError (E_FAIL) when the font file cannot be opened.
  static GlyphFont& Shared();

  // Appends the outline of `codePoint` to `path`, scaled so that the em is `em` and placed
  // with its origin at `origin`, and returns the advance in the same unit. A code point
  // without a glyph draws nothing and advances by the font's missing-glyph width.
  double AppendGlyph(char32_t codePoint, double em, model::Point origin, model::Path& path);

  GlyphFont(const GlyphFont&) = delete;
  GlyphFont& operator=(const GlyphFont&) = delete;

 private:
  GlyphFont();
  ~GlyphFont();

  struct Handles;
  Handles* handles_;
  std::mutex mutex_;
};

}  // namespace hostsim::geometry
