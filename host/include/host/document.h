// Documents, their windows, views, units, selection facts and data fields.
//
// Raw operations return HRESULT and give their result through the last parameter; the
// wrapper of the same name without "raw_" raises the host error instead (see call.h).
#pragma once

#include <host/interfaces.h>

// The open documents.
struct HostDocuments : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_GetCount(LONG* result) = 0;

  LONG GetCount();
};

// One drawing: pages, units, undo groups and saved states.
struct HostDocument : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_BeginActionGroup(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_ClearSelection() = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_EndActionGroup() = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetActiveLayer(HostLayer** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetActivePage(HostPage** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetActiveWindow(HostDocumentWindow** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetAnchorPoint(LONG* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetAttributeSet(HostAttributeSet** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetDataFields(HostDataFields** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetPages(HostPages** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetSelectionInfo(HostSelectionInfo** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetUnit(LONG* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetUnitPair(HostUnitPair** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_RestoreState(BSTR tag) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_SaveState(BSTR tag) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_SetAnchorPoint(LONG referencePoint) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_SetDocumentNotifications(VARIANT_BOOL notify) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_SetUnit(LONG unit) = 0;

  // Every change until EndActionGroup is one undo step of that name.
  HRESULT BeginActionGroup(const _bstr_t& name);
  HRESULT ClearSelection();
  HRESULT EndActionGroup();
  HostLayerPtr GetActiveLayer();
  HostPagePtr GetActivePage();
  HostDocumentWindowPtr GetActiveWindow();
  LONG GetAnchorPoint();                  // The reference point (1 to 9) of positions and sizes.
  HostAttributeSetPtr GetAttributeSet();  // The document's default style.
  HostDataFieldsPtr GetDataFields();
  HostPagesPtr GetPages();
  HostSelectionInfoPtr GetSelectionInfo();
  LONG GetUnit();  // 1 inch, 2 foot, 3 millimetre, 4 centimetre, 5 pixel, 14 point.
  HostUnitPairPtr GetUnitPair();
  HRESULT RestoreState(const _bstr_t& tag);  // Does nothing for a tag never saved.
  HRESULT SaveState(const _bstr_t& tag);
  HRESULT SetAnchorPoint(LONG referencePoint);
  HRESULT SetDocumentNotifications(VARIANT_BOOL notify);
  HRESULT SetUnit(LONG unit);
};

// A window that shows a document.
struct HostDocumentWindow : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_GetActiveView(HostView** result) = 0;

  HostViewPtr GetActiveView();
};

// What a document window shows.
struct HostView : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_GetCentreX(double* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetCentreY(double* result) = 0;

  double GetCentreX();  // In the document unit.
  double GetCentreY();  // In the document unit.
};

// The two further unit settings of a document (codes as HostDocument::GetUnit).
struct HostUnitPair : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_GetFirstUnit(LONG* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetSecondUnit(LONG* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_SetFirstUnit(LONG unit) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_SetSecondUnit(LONG unit) = 0;

  LONG GetFirstUnit();
  LONG GetSecondUnit();
  HRESULT SetFirstUnit(LONG unit);
  HRESULT SetSecondUnit(LONG unit);
};

// Facts about a document's selection.
struct HostSelectionInfo : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_GetCount(LONG* result) = 0;

  LONG GetCount();  // The number of selected shapes.
};

// The object-data columns of a document.
struct HostDataFields : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_AddField(BSTR name, BSTR format, VARIANT_BOOL appDefault,
                                                 VARIANT_BOOL docDefault,
                                                 VARIANT_BOOL summarizeGroup) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_HasField(BSTR name, VARIANT_BOOL* result) = 0;

  HRESULT AddField(const _bstr_t& name, const _bstr_t& format, VARIANT_BOOL appDefault,
                   VARIANT_BOOL docDefault, VARIANT_BOOL summarizeGroup);
  VARIANT_BOOL HasField(const _bstr_t& name);
};
