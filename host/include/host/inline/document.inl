// Wrappers of document.h.
#pragma once

#include <host/call.h>

inline LONG HostDocuments::GetCount() {
  return host_call::Get(this, &HostDocuments::raw_GetCount);
}

inline HRESULT HostDocument::BeginActionGroup(const _bstr_t& name) {
  return host_call::Call(this, &HostDocument::raw_BeginActionGroup, name);
}
inline HRESULT HostDocument::ClearSelection() {
  return host_call::Call(this, &HostDocument::raw_ClearSelection);
}
inline HRESULT HostDocument::EndActionGroup() {
  return host_call::Call(this, &HostDocument::raw_EndActionGroup);
}
inline HostLayerPtr HostDocument::GetActiveLayer() {
  return host_call::Get(this, &HostDocument::raw_GetActiveLayer);
}
inline HostPagePtr HostDocument::GetActivePage() {
  return host_call::Get(this, &HostDocument::raw_GetActivePage);
}
inline HostDocumentWindowPtr HostDocument::GetActiveWindow() {
  return host_call::Get(this, &HostDocument::raw_GetActiveWindow);
}
inline LONG HostDocument::GetAnchorPoint() {
  return host_call::Get(this, &HostDocument::raw_GetAnchorPoint);
}
inline HostAttributeSetPtr HostDocument::GetAttributeSet() {
  return host_call::Get(this, &HostDocument::raw_GetAttributeSet);
}
inline HostDataFieldsPtr HostDocument::GetDataFields() {
  return host_call::Get(this, &HostDocument::raw_GetDataFields);
}
inline HostPagesPtr HostDocument::GetPages() {
  return host_call::Get(this, &HostDocument::raw_GetPages);
}
inline HostSelectionInfoPtr HostDocument::GetSelectionInfo() {
  return host_call::Get(this, &HostDocument::raw_GetSelectionInfo);
}
inline LONG HostDocument::GetUnit() {
  return host_call::Get(this, &HostDocument::raw_GetUnit);
}
inline HostUnitPairPtr HostDocument::GetUnitPair() {
  return host_call::Get(this, &HostDocument::raw_GetUnitPair);
}
inline HRESULT HostDocument::RestoreState(const _bstr_t& tag) {
  return host_call::Call(this, &HostDocument::raw_RestoreState, tag);
}
inline HRESULT HostDocument::SaveState(const _bstr_t& tag) {
  return host_call::Call(this, &HostDocument::raw_SaveState, tag);
}
inline HRESULT HostDocument::SetAnchorPoint(LONG referencePoint) {
  return host_call::Call(this, &HostDocument::raw_SetAnchorPoint, referencePoint);
}
inline HRESULT HostDocument::SetDocumentNotifications(VARIANT_BOOL notify) {
  return host_call::Call(this, &HostDocument::raw_SetDocumentNotifications, notify);
}
inline HRESULT HostDocument::SetUnit(LONG unit) {
  return host_call::Call(this, &HostDocument::raw_SetUnit, unit);
}

inline HostViewPtr HostDocumentWindow::GetActiveView() {
  return host_call::Get(this, &HostDocumentWindow::raw_GetActiveView);
}

inline double HostView::GetCentreX() {
  return host_call::Get(this, &HostView::raw_GetCentreX);
}
inline double HostView::GetCentreY() {
  return host_call::Get(this, &HostView::raw_GetCentreY);
}

inline LONG HostUnitPair::GetFirstUnit() {
  return host_call::Get(this, &HostUnitPair::raw_GetFirstUnit);
}
inline LONG HostUnitPair::GetSecondUnit() {
  return host_call::Get(this, &HostUnitPair::raw_GetSecondUnit);
}
inline HRESULT HostUnitPair::SetFirstUnit(LONG unit) {
  return host_call::Call(this, &HostUnitPair::raw_SetFirstUnit, unit);
}
inline HRESULT HostUnitPair::SetSecondUnit(LONG unit) {
  return host_call::Call(this, &HostUnitPair::raw_SetSecondUnit, unit);
}

inline LONG HostSelectionInfo::GetCount() {
  return host_call::Get(this, &HostSelectionInfo::raw_GetCount);
}

inline HRESULT HostDataFields::AddField(const _bstr_t& name, const _bstr_t& format,
                                        VARIANT_BOOL appDefault, VARIANT_BOOL docDefault,
                                        VARIANT_BOOL summarizeGroup) {
  return host_call::Call(this, &HostDataFields::raw_AddField, name, format, appDefault, docDefault,
                         summarizeGroup);
}
inline VARIANT_BOOL HostDataFields::HasField(const _bstr_t& name) {
  return host_call::Get(this, &HostDataFields::raw_HasField, name);
}
