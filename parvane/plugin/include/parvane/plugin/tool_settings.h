// The drawing-tools page's settings as the settings store keeps them between uses.
#pragma once

struct ToolSettings {
  int cornerType = 0;      // selection of the corner combo
  int fountainType = 0;    // selection of the fountain combo
  double radius = 0;       // corner radius in millimetres
  double angleLimit = 0;   // fountain angle in degrees
  double colourCount = 0;  // number of fountain colours
  bool limitAngle = false;
  bool limitColours = false;  // not kept: it always comes back on
  bool evenlyDistributed = false;
  bool fixedCentre = false;
};
