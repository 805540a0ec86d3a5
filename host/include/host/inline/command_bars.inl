// Wrappers of command_bars.h.
#pragma once

#include <host/call.h>

template <class Library>
inline HRESULT HostWorkspaceManagerT<Library>::ImportWorkspace(const _bstr_t& path) {
  return host_call::Call(this, &HostWorkspaceManagerT::raw_ImportWorkspace, path);
}

template <class Library>
inline LONG HostCommandBarsT<Library>::GetCount() {
  return host_call::Get(this, &HostCommandBarsT::raw_GetCount);
}
template <class Library>
inline typename HostCommandBarsT<Library>::CommandBarPtr HostCommandBarsT<Library>::GetItem(
    const _variant_t& indexOrName) {
  return host_call::Get(this, &HostCommandBarsT::raw_GetItem, indexOrName);
}

template <class Library>
inline HRESULT HostCommandBarT<Library>::Delete() {
  return host_call::Call(this, &HostCommandBarT::raw_Delete);
}
template <class Library>
inline HostCommandBarControlsPtr HostCommandBarT<Library>::GetControls() {
  return host_call::Get(this, &HostCommandBarT::raw_GetControls);
}
template <class Library>
inline _bstr_t HostCommandBarT<Library>::GetName() {
  return host_call::Get(this, &HostCommandBarT::raw_GetName);
}
template <class Library>
inline HRESULT HostCommandBarT<Library>::SetVisible(VARIANT_BOOL visible) {
  return host_call::Call(this, &HostCommandBarT::raw_SetVisible, visible);
}

inline HostCommandBarControlPtr HostCommandBarControls::AddButton(const _bstr_t& categoryId,
                                                                  const _bstr_t& commandId,
                                                                  LONG index,
                                                                  VARIANT_BOOL temporary) {
  return host_call::Get(this, &HostCommandBarControls::raw_AddButton, categoryId, commandId, index,
                        temporary);
}
inline LONG HostCommandBarControls::GetCount() {
  return host_call::Get(this, &HostCommandBarControls::raw_GetCount);
}
inline HostCommandBarControlPtr HostCommandBarControls::GetItem(LONG index) {
  return host_call::Get(this, &HostCommandBarControls::raw_GetItem, index);
}

inline _bstr_t HostCommandBarControl::GetCaption() {
  return host_call::Get(this, &HostCommandBarControl::raw_GetCaption);
}
inline HRESULT HostCommandBarControl::SetBitmapIcon(const _bstr_t& path) {
  return host_call::Call(this, &HostCommandBarControl::raw_SetBitmapIcon, path);
}
inline HRESULT HostCommandBarControl::SetIconFile(const _bstr_t& path) {
  return host_call::Call(this, &HostCommandBarControl::raw_SetIconFile, path);
}
