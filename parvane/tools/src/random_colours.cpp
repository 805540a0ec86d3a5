/*
 * Two random colour makers, each drawing its channels one by one from Draw and passing them to the
 * host's colour constructor.
 */
#include "random_colours.h"

#include "tool_random.h"

HostColourPtr RandomRgbColour(HostApplication& app) {
  // After a seed, the draw order decides which generator value each channel gets.
  const LONG blue = Draw(196) + 60;
  const LONG green = Draw(196) + 60;
  const LONG red = Draw(196) + 60;
  return app.CreateRgbColour(red, green, blue);
}

HostColourPtr RandomCmykColour(HostApplication& app) {
  const LONG black = Draw(21);
  const LONG yellow = Draw(101);
  const LONG magenta = Draw(101);
  const LONG cyan = Draw(101);
  return app.CreateCmykColour(cyan, magenta, yellow, black);
}
