// The pictures the skin toolkit takes from the program's resources.
#pragma once

#define IDB_SKIN_CHECK_STRIP 157    // BITMAP: the check box's seven 15 x 15 frames
#define IDP_SKIN_CLOSE 163          // PNG: the close item's four 39 x 30 frames
#define IDP_SKIN_INSTALL 178        // PNG: the install button's three 160 x 40 frames
#define IDP_SKIN_BACKGROUND 180     // PNG: the main window's background, 500 x 400
#define IDP_SKIN_OK_BUTTON 190      // PNG: the result dialog's button, thirds of 160 x 40
#define IDP_SKIN_SMALL_BUTTON 1016  // PNG: the small buttons, thirds of 30 x 30
