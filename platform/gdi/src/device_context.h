// Device contexts: a target of pixels, an origin, a clip, and the drawing state.
#pragma once

#include <wingdi.h>

#include <optional>
#include <vector>

#include "bitmap.h"
#include "objects.h"
#include "region.h"

namespace gdi {

// Everything SaveDC keeps and RestoreDC brings back. Object handles are held (see
// ObjectTable::Retain) for as long as a state names them.
struct DcState {
  HGDIOBJ pen = nullptr;
  HGDIOBJ brush = nullptr;
  HGDIOBJ font = nullptr;
  HGDIOBJ bitmap = nullptr;  // memory DCs only
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  COLORREF dcBrushColor = RGB(255, 255, 255);
  COLORREF dcPenColor = RGB(0, 0, 0);
  int bkMode = OPAQUE;
  int stretchMode = BLACKONWHITE;
  int rop2 = R2_COPYPEN;
  UINT textAlign = TA_LEFT | TA_TOP;
  int charExtra = 0;
  POINT viewportOrg{0, 0};
  POINT windowOrg{0, 0};
  POINT brushOrg{0, 0};
  POINT position{0, 0};
  // The application's clip, in device coordinates (relative to the DC's origin).
  std::optional<Region> clip;
};

class DcObject : public Object {
 public:
  // A memory DC (holding the stock 1 x 1 bitmap) or a screen DC.
  DcObject(bool screen, POINT origin, Region visible);
  ~DcObject() override;

  bool IsScreen() const { return Type() == OBJ_DC; }
  // Screen DCs: the DC's (0, 0) and visible region, in screen coordinates.
  POINT Origin() const { return origin_; }
  const Region& Visible() const { return visible_; }
  void SetVisible(POINT origin, Region visible);

  // The drawing state. What changes the clip or the target goes through SetClip,
  // Replace or StateRestored, which keep TargetClip up to date.
  DcState state;
  std::vector<DcState> saved;

  // The application's clip (device coordinates); none for the whole device area.
  void SetClip(std::optional<Region> clip);
  // After `state` was replaced as a whole (RestoreDC).
  void StateRestored() { targetClipValid_ = false; }

  // The object of the current selection of `type` (OBJ_PEN, ...), never null.
  HGDIOBJ Selected(UINT type) const;
  // Puts `handle` into the state's slot of its type; returns the previous one.
  HGDIOBJ Replace(UINT type, HGDIOBJ handle);
  // The pixels this DC draws on: the screen or the selected bitmap.
  BitmapObject* Target() const;
  // Where this DC can draw, in target coordinates: its clip cut to its device area. Kept
  // from one drawing call to the next until the clip, the visible region, the target or
  // the screen's size changes.
  const Region& TargetClip() const;

  // Logical to device (the DC's own pixels; the screen origin is not added).
  POINT LogicalToDevice(POINT p) const;
  POINT DeviceToLogical(POINT p) const;

 private:
  POINT origin_;
  Region visible_;
  mutable Region targetClip_;
  mutable bool targetClipValid_ = false;
  mutable unsigned screenGeneration_ = 0;
};

// Holding and letting go of every object a state names.
void RetainState(const DcState& state);
void ReleaseState(const DcState& state);

// Where one drawing call lands: target pixels, the shift from logical to target
// coordinates and the clip in target coordinates (already cut to the target). The clip is
// the DC's own unless a call narrows it for itself (see Narrowed).
struct Canvas {
  DcObject* dc = nullptr;
  BitmapObject* target = nullptr;
  POINT offset{0, 0};
  const Region* clip = nullptr;

  POINT ToTarget(int x, int y) const { return {x + offset.x, y + offset.y}; }
  RECT ToTarget(const RECT& r) const {
    return {r.left + offset.x, r.top + offset.y, r.right + offset.x, r.bottom + offset.y};
  }
  // This canvas with its clip cut to `rect` (target coordinates); `storage` holds the cut
  // clip and must outlive the result.
  Canvas Narrowed(const RECT& rect, Region& storage) const {
    storage = clip->Intersected(rect);
    Canvas narrowed = *this;
    narrowed.clip = &storage;
    return narrowed;
  }
};

// The DC of a handle, or null.
DcObject* FindDc(HDC dc);
// The canvas of a DC handle, or nothing for an unknown handle.
std::optional<Canvas> MakeCanvas(HDC dc);
// The region, in device coordinates, that the DC covers without a clip of its own: its
// visible region (screen DCs) cut to its target.
Region DeviceArea(const DcObject& dc);
// The region, in device coordinates, inside which the DC can draw: its clip cut to its
// device area.
Region DeviceClip(const DcObject& dc);

}  // namespace gdi
