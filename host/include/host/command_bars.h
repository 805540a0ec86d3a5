// The command-bar library: workspaces, command bars and their controls.
//
// The library exists in two versions with the same operations and their own identities. A
// plug-in built against the current one uses the global names (HostCommandBarsPtr, ...);
// parvane, built against the legacy one, uses HostLegacy::HostCommandBarsPtr and so on. The
// host hands out its bars as IDispatch (HostApplication::GetCommandBars); taking that into a
// smart pointer asks for the version wanted. Bar controls exist in the current version only.
#pragma once

#include <host/interfaces.h>

struct HostBarsCurrentLibrary {};
struct HostBarsLegacyLibrary {};

template <class Library>
struct HostWorkspaceManagerT : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_ImportWorkspace(BSTR path) = 0;

  // Adds or replaces the bars of a workspace file; fails for a file missing or not readable.
  HRESULT ImportWorkspace(const _bstr_t& path);
};

template <class Library>
struct HostCommandBarsT : IDispatch {
  using CommandBarPtr =
      _com_ptr_t<_com_IIID<HostCommandBarT<Library>, &__uuidof(HostCommandBarT<Library>)>>;

  virtual HRESULT STDMETHODCALLTYPE raw_GetCount(LONG* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetItem(VARIANT indexOrName,
                                                HostCommandBarT<Library>** result) = 0;

  LONG GetCount();
  // A 1-based index (an integer variant) or a bar name (a BSTR variant); fails for no such bar.
  CommandBarPtr GetItem(const _variant_t& indexOrName);
};

template <class Library>
struct HostCommandBarT : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_Delete() = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetControls(HostCommandBarControls** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetName(BSTR* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_SetVisible(VARIANT_BOOL visible) = 0;

  HRESULT Delete();
  HostCommandBarControlsPtr GetControls();
  _bstr_t GetName();
  HRESULT SetVisible(VARIANT_BOOL visible);
};

// The buttons of a bar.
struct HostCommandBarControls : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_AddButton(BSTR categoryId, BSTR commandId, LONG index,
                                                  VARIANT_BOOL temporary,
                                                  HostCommandBarControl** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetCount(LONG* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetItem(LONG index, HostCommandBarControl** result) = 0;

  // A button for a command; index 0 puts it at the end.
  HostCommandBarControlPtr AddButton(const _bstr_t& categoryId, const _bstr_t& commandId,
                                     LONG index, VARIANT_BOOL temporary);
  LONG GetCount();
  HostCommandBarControlPtr GetItem(LONG index);  // 1-based
};

// One button of a bar.
struct HostCommandBarControl : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_GetCaption(BSTR* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_SetBitmapIcon(BSTR path) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_SetIconFile(BSTR path) = 0;

  _bstr_t GetCaption();
  HRESULT SetBitmapIcon(const _bstr_t& path);  // a .bmp file
  HRESULT SetIconFile(const _bstr_t& path);    // an .ico file
};
