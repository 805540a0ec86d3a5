// The setup program's pictures, each drawn at the size its resource must have.
#pragma once

#include "canvas.h"
#include "lettering.h"

namespace art {

// The colour of the lower panel of the background at height y; the check-box strip is drawn
// on it, since that strip is an opaque bitmap.
Colour PanelColour(double y);

Canvas Background(Lettering& text);    // PNG 180, 500 x 400
Canvas CloseStrip();                   // PNG 163, four 39 x 30 frames
Canvas InstallStrip(Lettering& text);  // PNG 178, three 160 x 40 frames
Canvas SmallFrames();                  // PNG 1016, three 30 x 30 thirds
Canvas OkFrames(Lettering& text);      // PNG 190, three 160 x 40 thirds
Canvas CheckStrip();                   // bitmap 157, seven 15 x 15 frames

enum class Outcome { Installed, Uninstalled, HostRunning };
Canvas ResultPicture(Lettering& text, Outcome outcome);  // bitmaps 182, 185, 186: 350 x 200

}  // namespace art
