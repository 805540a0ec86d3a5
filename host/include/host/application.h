// The host application and its windows.
//
// Raw operations return HRESULT and give their result through the last parameter; the
// wrapper of the same name without "raw_" raises the host error instead (see call.h).
#pragma once

#include <host/interfaces.h>

// The running host: documents, the selection, colours, commands and events.
struct HostApplication : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_AddCommand(BSTR commandId, BSTR caption, BSTR tooltip,
                                                   VARIANT_BOOL* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_CreateCmykColour(LONG cyan, LONG magenta, LONG yellow,
                                                         LONG black, HostColour** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_CreateDocument(HostDocument** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_CreateRgbColour(LONG red, LONG green, LONG blue,
                                                        HostColour** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_CreateShapeRange(HostShapeRange** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetActiveDocument(HostDocument** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetActiveLayer(HostLayer** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetActivePage(HostPage** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetActiveShape(HostShape** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetApplication(HostApplication** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetCommandBars(IDispatch** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetDocuments(HostDocuments** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetKeepAliveObject(IUnknown** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetMainWindow(HostWindow** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetMajorVersion(LONG* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetProgramFolder(BSTR* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetSelection(HostShape** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetSelectionRange(HostShapeRange** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetUiLanguage(LONG* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetVersionText(BSTR* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetWorkspaceManager(IDispatch** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_RefreshWindows() = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_RegisterEventSink(IDispatch* sink, LONG* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_SetBatchMode(VARIANT_BOOL batchMode) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_SetNotifications(VARIANT_BOOL notify) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_UnregisterEventSink(LONG cookie) = 0;

  // Registers a plug-in command; true when it was added.
  VARIANT_BOOL AddCommand(const _bstr_t& commandId, const _bstr_t& caption, const _bstr_t& tooltip);
  // Components 0 to 100.
  HostColourPtr CreateCmykColour(LONG cyan, LONG magenta, LONG yellow, LONG black);
  HostDocumentPtr CreateDocument();  // A new document, which becomes the active one.
  HostColourPtr CreateRgbColour(LONG red, LONG green, LONG blue);  // Components 0 to 255.
  HostShapeRangePtr CreateShapeRange();                            // A new empty range.
  HostDocumentPtr GetActiveDocument();                             // Null when no document is open.
  HostLayerPtr GetActiveLayer();
  HostPagePtr GetActivePage();
  HostShapePtr GetActiveShape();  // Null when nothing is selected.
  HostApplicationPtr GetApplication();
  // The command bars; ask for the library version wanted (HostCommandBarsPtr or
  // HostLegacy::HostCommandBarsPtr).
  IDispatchPtr GetCommandBars();
  HostDocumentsPtr GetDocuments();
  // Holding it keeps the host from refreshing until it is released.
  IUnknownPtr GetKeepAliveObject();
  HostWindowPtr GetMainWindow();
  LONG GetMajorVersion();
  _bstr_t GetProgramFolder();  // Ends in a backslash.
  // The selection as a shape whose GetShapes gives the selected shapes.
  HostShapePtr GetSelection();
  HostShapeRangePtr GetSelectionRange();  // The selected shapes as a new range.
  LONG GetUiLanguage();      // A Windows language identifier (2052 Chinese PRC, 1033 English US).
  _bstr_t GetVersionText();  // "18.0" style.
  // Ask for the library version wanted, as with GetCommandBars.
  IDispatchPtr GetWorkspaceManager();
  HRESULT RefreshWindows();
  LONG RegisterEventSink(IDispatch* sink);  // The cookie that UnregisterEventSink takes.
  HRESULT SetBatchMode(VARIANT_BOOL batchMode);
  HRESULT SetNotifications(VARIANT_BOOL notify);
  HRESULT UnregisterEventSink(LONG cookie);
};

// A window of the host.
struct HostWindow : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_GetHandle(LONG* result) = 0;

  LONG GetHandle();  // The window handle as a 32-bit number; widen it with its sign.
};
