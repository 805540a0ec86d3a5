// The QR code placed into the host's active document: the clipboard bitmap pasted, or one
// square a dark module combined into one CMYK-black curve; both centred on the centre of the
// active view. A failed host call raises the host error.
#pragma once

#include <host/host.h>

class CQrPreview;
class CVGAppPlugin;
class QrEncoder;

// Creates a document when none is active or none is open.
void EnsureQrDocument(HostApplication& app);

// Pastes the clipboard onto the active layer, centres the pasted shapes on the view (anchor
// point 9, the previous anchor point restored) and empties the clipboard for `clipboardOwner`.
// No undo step of its own; the units are not touched.
void PasteQrBitmap(HostApplication& app, HWND clipboardOwner);

// Inside the bracket "矢量二维码": one square of moduleSize x 0.254 mm a dark module of
// `encoder` at (x + 4, y + 4) modules from the origin, rows running downwards, combined into
// one shape with a CMYK black fill and no outline, centred on the view. The preview is
// rebuilt white with the symbol's side and receives each dark module as it is drawn. A module
// size outside 1 to 20 is taken as the nearest of them, so no square is empty or huge. A host
// error from the bracket's opening on closes it (once) and is raised again.
void DrawVectorQr(CVGAppPlugin& plugin, const QrEncoder& encoder, CQrPreview& preview,
                  int moduleSize);
