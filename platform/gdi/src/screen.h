// The one screen surface.
#pragma once

#include "bitmap.h"

namespace gdi {

class Screen {
 public:
  static Screen& Instance();
  BitmapObject& Surface() { return *surface_; }
  bool Resize(int width, int height) { return surface_->Resize(width, height); }

 private:
  Screen();
  std::unique_ptr<BitmapObject> surface_;
};

}  // namespace gdi
