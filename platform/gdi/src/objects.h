// GDI objects and the table that turns handles into objects.
//
// A handle is a number handed out by the table, never a pointer, so a stale or foreign
// handle is simply not found. An object that is selected into a DC (or held by a saved
// DC state) is not destroyed by DeleteObject: it is marked and goes when the last
// selection lets it go.
#pragma once

#include <wingdi.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "region.h"

namespace gdi {

class Object {
 public:
  explicit Object(DWORD type) : type_(type) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  DWORD Type() const { return type_; }
  bool stock = false;
  int holders = 0;
  bool deletePending = false;

 private:
  DWORD type_;
};

class PenObject : public Object {
 public:
  explicit PenObject(const LOGPEN& p) : Object(OBJ_PEN), pen(p) {}
  LOGPEN pen;
};

class BrushObject : public Object {
 public:
  explicit BrushObject(const LOGBRUSH& b) : Object(OBJ_BRUSH), brush(b) {}
  LOGBRUSH brush;
  // Pattern and hatched brushes: a tile of pixels (xrgb); a mono tile holds 0 for "ink" and
  // 1 for "paper", coloured when used (the DC's text and background colours for a
  // pattern, the brush colour and the background for a hatch).
  int tileWidth = 0;
  int tileHeight = 0;
  bool monoTile = false;
  std::vector<uint32_t> tile;
};

class FontInstance;

class FontObject : public Object {
 public:
  explicit FontObject(const LOGFONTW& f) : Object(OBJ_FONT), font(f) {}
  LOGFONTW font;
  FontInstance* realized = nullptr;  // owned by the font engine, made on first use
};

class RegionObject : public Object {
 public:
  explicit RegionObject(Region r) : Object(OBJ_REGION), region(std::move(r)) {}
  Region region;
};

class ObjectTable {
 public:
  static ObjectTable& Instance();
  // What a program never deleted goes with the process.
  ~ObjectTable();

  HGDIOBJ Add(std::unique_ptr<Object> object);
  Object* Find(HANDLE handle) const;
  // The object of `handle` when it has the type `T`, else null.
  template <class T>
  T* Get(HANDLE handle) const {
    return dynamic_cast<T*>(Find(handle));
  }
  void Erase(HANDLE handle);

  // Selection bookkeeping: a holder (a DC state) starts or stops holding `handle`. Release
  // destroys an object whose deletion was asked for once nobody holds it.
  void Retain(HGDIOBJ handle);
  void Release(HGDIOBJ handle);

 private:
  std::unordered_map<uintptr_t, std::unique_ptr<Object>> objects_;
  uintptr_t next_ = 0x10000;
};

}  // namespace gdi
