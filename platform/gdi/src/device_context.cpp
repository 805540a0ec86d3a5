/*
 * Keeps each device context's selections, saved states and target clip consistent with the object
 * table. Every handle a state names holds one reference through Retain and Release. A bitmap's
 * selectedIn points at the DC that has it in its current state or a saved one. TargetClip caches
 * the clip in target coordinates until SetClip, SetVisible, a bitmap Replace, StateRestored or a
 * new screen generation makes it stale. MakeCanvas then combines target, clip and
 * logical-to-target offset for one drawing call.
 */
#include "device_context.h"

#include "screen.h"
#include "stock.h"

namespace gdi {
namespace {

// Maps an object type to the DcState member that stores it; any other type gives null, which
// Selected and Replace treat as no slot.
HGDIOBJ DcState::*SlotOf(UINT type) {
  switch (type) {
    case OBJ_PEN:
      return &DcState::pen;
    case OBJ_BRUSH:
      return &DcState::brush;
    case OBJ_FONT:
      return &DcState::font;
    case OBJ_BITMAP:
      return &DcState::bitmap;
    default:
      return nullptr;
  }
}

// Only bitmaps are compared: Replace asks whether a saved state will bring the old bitmap back, in
// which case its link to this DC must stay.
bool SavedStatesName(const DcObject& dc, HGDIOBJ handle) {
  for (const DcState& s : dc.saved) {
    if (s.bitmap == handle) return true;
  }
  return false;
}

}  // namespace

void RetainState(const DcState& state) {
  ObjectTable& table = ObjectTable::Instance();
  for (HGDIOBJ h : {state.pen, state.brush, state.font, state.bitmap}) table.Retain(h);
}

void ReleaseState(const DcState& state) {
  ObjectTable& table = ObjectTable::Instance();
  for (HGDIOBJ h : {state.pen, state.brush, state.font, state.bitmap}) table.Release(h);
}

DcObject::DcObject(bool screen, POINT origin, Region visible)
    : Object(screen ? OBJ_DC : OBJ_MEMDC), origin_(origin), visible_(std::move(visible)) {
  state.pen = StockObject(BLACK_PEN);
  state.brush = StockObject(WHITE_BRUSH);
  state.font = StockObject(SYSTEM_FONT);
  // Screen DCs leave the bitmap slot null, and Target gives them the screen surface instead.
  if (!screen) state.bitmap = StockBitmap();
  // Each default just put in place takes a hold, matching the release in the destructor.
  RetainState(state);
}

DcObject::~DcObject() {
  ObjectTable& table = ObjectTable::Instance();
  // Bitmaps are unlinked only while they still point here, so a bitmap that has since moved to
  // another DC keeps its link.
  if (auto* bitmap = table.Get<BitmapObject>(state.bitmap); bitmap && bitmap->selectedIn == this)
    bitmap->selectedIn = nullptr;
  for (const DcState& s : saved) {
    if (auto* bitmap = table.Get<BitmapObject>(s.bitmap); bitmap && bitmap->selectedIn == this)
      bitmap->selectedIn = nullptr;
  }
  for (const DcState& s : saved) ReleaseState(s);
  ReleaseState(state);
}

HGDIOBJ DcObject::Selected(UINT type) const {
  HGDIOBJ DcState::*slot = SlotOf(type);
  return slot ? state.*slot : nullptr;
}

HGDIOBJ DcObject::Replace(UINT type, HGDIOBJ handle) {
  HGDIOBJ DcState::*slot = SlotOf(type);
  if (slot == nullptr) return nullptr;
  ObjectTable& table = ObjectTable::Instance();
  HGDIOBJ old = state.*slot;
  if (type == OBJ_BITMAP) {
    if (auto* bitmap = table.Get<BitmapObject>(old); bitmap && !SavedStatesName(*this, old))
      bitmap->selectedIn = nullptr;
    if (auto* bitmap = table.Get<BitmapObject>(handle)) bitmap->selectedIn = this;
  }
  // Retain comes before Release so that reselecting the handle already in the slot never lets its
  // count reach zero in between.
  table.Retain(handle);
  state.*slot = handle;
  table.Release(old);
  if (type == OBJ_BITMAP) targetClipValid_ = false;
  return old;
}

void DcObject::SetVisible(POINT origin, Region visible) {
  origin_ = origin;
  visible_ = std::move(visible);
  targetClipValid_ = false;
}

void DcObject::SetClip(std::optional<Region> clip) {
  state.clip = std::move(clip);
  targetClipValid_ = false;
}

const Region& DcObject::TargetClip() const {
  // Memory DCs always compare 0 with 0, so only the valid flag decides; a screen DC also
  // recomputes once the screen's generation has moved on.
  const unsigned generation = IsScreen() ? Screen::Instance().Generation() : 0;
  if (targetClipValid_ && generation == screenGeneration_) return targetClip_;
  targetClip_ = DeviceClip(*this);
  // DeviceClip is relative to the DC origin; a screen DC's clip is shifted by that origin onto the
  // screen surface.
  if (IsScreen()) targetClip_.Offset(origin_.x, origin_.y);
  screenGeneration_ = generation;
  targetClipValid_ = true;
  return targetClip_;
}

BitmapObject* DcObject::Target() const {
  if (IsScreen()) return &Screen::Instance().Surface();
  ObjectTable& table = ObjectTable::Instance();
  if (auto* bitmap = table.Get<BitmapObject>(state.bitmap)) return bitmap;
  // When the named bitmap is not found, the stock bitmap serves as the target.
  return table.Get<BitmapObject>(StockBitmap());
}

POINT DcObject::LogicalToDevice(POINT p) const {
  // Example: window origin (10, 0) and viewport origin (0, 5) take logical (12, 3) to device (2,
  // 8); DeviceToLogical undoes it.
  return {p.x - state.windowOrg.x + state.viewportOrg.x,
          p.y - state.windowOrg.y + state.viewportOrg.y};
}

POINT DcObject::DeviceToLogical(POINT p) const {
  return {p.x + state.windowOrg.x - state.viewportOrg.x,
          p.y + state.windowOrg.y - state.viewportOrg.y};
}

DcObject* FindDc(HDC dc) {
  return ObjectTable::Instance().Get<DcObject>(dc);
}

Region DeviceArea(const DcObject& dc) {
  if (!dc.IsScreen()) return Region(dc.Target()->Bounds());
  // Example: origin (100, 50) and visible (100, 50)-(300, 250) give device area (0, 0)-(200, 200).
  Region area = dc.Visible().Intersected(Screen::Instance().Surface().Bounds());
  area.Offset(-dc.Origin().x, -dc.Origin().y);
  return area;
}

Region DeviceClip(const DcObject& dc) {
  Region area = DeviceArea(dc);
  if (dc.state.clip) area = Region::Combine(area, *dc.state.clip, Region::Op::And);
  return area;
}

std::optional<Canvas> MakeCanvas(HDC handle) {
  DcObject* dc = FindDc(handle);
  if (dc == nullptr) return std::nullopt;
  Canvas canvas;
  canvas.dc = dc;
  canvas.target = dc->Target();
  canvas.clip = &dc->TargetClip();
  // For a screen DC at origin (100, 50) with default window and viewport origins, logical (0, 0)
  // lands on target pixel (100, 50).
  canvas.offset = dc->LogicalToDevice({0, 0});
  if (dc->IsScreen()) {
    canvas.offset.x += dc->Origin().x;
    canvas.offset.y += dc->Origin().y;
  }
  return canvas;
}

}  // namespace gdi
