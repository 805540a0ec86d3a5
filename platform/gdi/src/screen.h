// The one screen surface.
#pragma once

#include "bitmap.h"

namespace gdi {

class Screen {
 public:
  static Screen& Instance();
  BitmapObject& Surface() { return *surface_; }
  bool Resize(int width, int height);
  // Changes with every resize, so DCs know their kept clips are stale.
  unsigned Generation() const { return generation_; }

 private:
  Screen();
  std::unique_ptr<BitmapObject> surface_;
  unsigned generation_ = 0;
};

}  // namespace gdi
