// parvane's plug-in object: the host's IVGAppPlugin and event sink, and the one object
// through which the windows and tools reach the host (g_pPlugin): the application, its main
// window, the tool-operation bracket and the settings store.
#pragma once

#include <host/host.h>

#include <functional>
#include <memory>

#include "parvane/plugin/tool_settings.h"

class CToolOperationBracket;
class CSettingsStore;

// The tools page's values that the block-colour gradient reads.
struct BlockGradientChoice {
  int fountainType = 0;  // the fountain combo's selection
  bool fixedCentre = false;
};

// The command the plug-in registers, and the command bar it keeps present.
inline constexpr char16_t kParvaneCommandId[] = u"parvane矢量版";
inline constexpr char16_t kParvaneBarName[] = u"vellumor2014";

class CVGAppPlugin final : public IVGAppPlugin {
 public:
  // Count 1, cookie 0, no application, empty strings.
  CVGAppPlugin();
  CVGAppPlugin(const CVGAppPlugin&) = delete;
  CVGAppPlugin& operator=(const CVGAppPlugin&) = delete;

  // IUnknown: IUnknown, IDispatch and IVGAppPlugin; any other identity leaves the count and
  // the out-parameter alone.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  // Deletes the object at 0; the host application is DetachApplication's to release.
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override;
  // CommandEvent for the command toggles the tool window; CommandStateEvent for it sets the
  // enabled flag. Every other event, argument count or id is ignored. Always S_OK.
  HRESULT STDMETHODCALLTYPE Invoke(DISPID event, REFIID riid, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argError) override;

  HRESULT STDMETHODCALLTYPE AttachApplication(HostApplication* application) override;
  // Reads the host version and main window, registers the command, keeps the bar
  // "vellumor2014" present and shown, and registers the sink. A host error shows the "Error"
  // box and skips the remaining steps. Always S_OK.
  HRESULT STDMETHODCALLTYPE BeginSession() override;
  // Leaves the sink registered.
  HRESULT STDMETHODCALLTYPE EndSession() override;
  // Releases the application and removes the tool window's message hook.
  HRESULT STDMETHODCALLTYPE DetachApplication() override;

  // The command with its caption and tooltip.
  void RegisterHostCommand();
  // Runs the full-screen capture window, which freezes the screen when it is made.
  void RunCaptureDialog();

  // The tool-operation bracket. `name` is 8-bit text in the ANSI code page; a failed host
  // call raises the host error.
  void BeginToolOperation(const char* name);
  void EndToolOperation();

  // The settings store; failures show framework message boxes and reach no caller.
  void SaveWindowPosition(int x, int y);
  POINT LoadWindowPosition();
  void SaveToolSettings(const ToolSettings& settings);
  ToolSettings LoadToolSettings();

  // The drawing tools (built in parvane/tools). Each runs in the common tool frame: its
  // checks and their messages, one bracket closed on every path, and every failure reported
  // in a box owned by the host's main window; nothing leaves them.
  // Fillet (0), scallop (1) or chamfer (2) corners of `radius` millimetres on the selection;
  // any other type does nothing.
  void ApplyCorners(int cornerType, double radius);
  // Breaks every text of the active page apart and makes paragraph texts artistic, in three
  // passes; it needs a selection to start.
  void SplitParagraphs();
  // Scales each selected shape about its centre by its own factor from 0.30 to 1.30.
  void RandomSize();
  // Gives every selected shape that can be filled (a group counts for its direct members) a
  // random fountain in RGB or CMYK; the options fix the centre (offsets 0), the angle, the
  // number of colours, the type (0: random, 1 linear, 2 round, 3 cone, 4 diamond) and evenly
  // spaced stops.
  void RandomFountainFill(bool cmyk, bool fixedCentre, bool limitAngle, bool limitColours,
                          double angle, double colourCount, int fountainType,
                          bool evenlyDistributed);
  // Gives every selected shape that can be filled, in groups at any depth, its own random
  // uniform colour in RGB or CMYK.
  void RandomUniformColour(bool cmyk);
  // Draws c:\pandrel\bmp\cap1.bmp as a mosaic of 1 mm squares, every third pixel of every
  // third row.
  void PixelArtFromPicture();
  // Turns a selected row or column of colour blocks into one fountain-filled rectangle;
  // `readPage` gives the tools page's fountain type and fixed-centre state when they are
  // needed, after the blocks were sampled.
  void BlockColourGradient(const std::function<BlockGradientChoice()>& readPage);

  LONG m_nRefCount = 1;
  LONG m_dwEventCookie = 0;
  HWND m_hHostWnd = nullptr;  // owner of the drawing tools' message boxes
  HostApplicationPtr m_pApp;  // held from AttachApplication to DetachApplication
  _bstr_t m_bstrHostKey;      // the host version text, part of the settings key path

 private:
  ~CVGAppPlugin();

  std::unique_ptr<CToolOperationBracket> m_bracket;
  std::unique_ptr<CSettingsStore> m_settings;
};

// The one plug-in object, set by AttachPlugin.
extern CVGAppPlugin* g_pPlugin;
