// Temporary wrappers that FromHandle makes for handles no framework object owns. They never
// own their handle: `Unbind` clears it from a wrapper before the wrapper is deleted. They
// live until the thread is next idle, or until the map is cleared.
#pragma once

#include <map>
#include <memory>

namespace afx {

template <typename Object, typename Handle, void (*Unbind)(Object&)>
class TempMap {
 public:
  TempMap() = default;
  ~TempMap() { Clear(); }
  TempMap(const TempMap&) = delete;
  TempMap& operator=(const TempMap&) = delete;

  // The wrapper of `handle`, made on first use by `make` (which binds the handle).
  template <typename Make>
  Object* Get(Handle handle, Make make) {
    std::unique_ptr<Object>& slot = wrappers_[handle];
    if (!slot) slot = make(handle);
    return slot.get();
  }
  // Forgets `handle`'s wrapper; the handle itself is untouched.
  void Erase(Handle handle) {
    auto it = wrappers_.find(handle);
    if (it == wrappers_.end()) return;
    Unbind(*it->second);
    wrappers_.erase(it);
  }
  void Clear() {
    for (auto& entry : wrappers_) Unbind(*entry.second);
    wrappers_.clear();
  }

 private:
  std::map<Handle, std::unique_ptr<Object>> wrappers_;
};

}  // namespace afx
