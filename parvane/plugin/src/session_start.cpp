// BeginSession: the steps that start the plug-in in the host, in the order the host relies
// on.
#include <afx.h>

#include <string_view>

#include "error_box.h"
#include "parvane/plugin/vg_app_plugin.h"
#include "settings_store.h"

namespace {

constexpr char16_t kTooltip[] = u"http://www.pandrel.example/";

// The workspace that brings the bar, by host major version (8-bit text, ANSI code page).
const char* WorkspaceFileFor(LONG major) {
  if (major < 17) return "vellumor_a2.xslt";
  if (major == 17) return "qr_x7.cdws";
  return "qr_x8.cdws";
}

// The 1-based index of the last bar named "vellumor2014", or 0.
LONG FindLastBar(HostLegacy::HostCommandBars& bars, LONG count) {
  LONG found = 0;
  for (LONG i = 1; i <= count; ++i) {
    const _bstr_t name = bars.GetItem(_variant_t(i))->GetName();
    if (std::u16string_view(static_cast<const WCHAR*>(name), name.length()) ==
        std::u16string_view(kParvaneBarName))
      found = i;
  }
  return found;
}

// Imports the workspace of the running host version from c:\pandrel; returns its file name.
const char* ImportBarWorkspace(HostApplication& app) {
  const char* file = WorkspaceFileFor(app.GetMajorVersion());
  HostLegacy::HostWorkspaceManagerPtr manager(app.GetWorkspaceManager());
  manager->ImportWorkspace(_bstr_t("c:\\pandrel\\") + _bstr_t(file));
  return file;
}

// Shows the bar found at `index`. The plug-in shows no bar but the one it found by name, so
// a bar that the workspace did not bring is reported instead.
void ShowBar(HostLegacy::HostCommandBars& bars, LONG index, const char* workspaceFile) {
  if (index == 0) {
    const CString text = CString(u"The command bar \"") + kParvaneBarName +
                         u"\" is missing, also after importing c:\\pandrel\\" +
                         CString(workspaceFile) + u".";
    ShowErrorBox(text);
    return;
  }
  bars.GetItem(_variant_t(index))->SetVisible(1);
}

}  // namespace

void CVGAppPlugin::RegisterHostCommand() {
  m_pApp->AddCommand(kParvaneCommandId, kParvaneCommandId, kTooltip);
}

HRESULT STDMETHODCALLTYPE CVGAppPlugin::BeginSession() {
  m_settings->Prepare();
  try {
    m_bstrHostKey = m_pApp->GetVersionText();
    const LONG handle = m_pApp->GetApplication()->GetMainWindow()->GetHandle();
    m_hHostWnd = reinterpret_cast<HWND>(static_cast<LONG_PTR>(handle));  // sign-extended
    HostLegacy::HostCommandBarsPtr bars(m_pApp->GetCommandBars());
    const LONG count = bars->GetCount();
    RegisterHostCommand();
    const LONG index = FindLastBar(*bars, count);
    if (index != 0) {
      ShowBar(*bars, index, nullptr);
    } else {
      const char* file = ImportBarWorkspace(*m_pApp);
      HostLegacy::HostCommandBarsPtr imported(m_pApp->GetCommandBars());
      ShowBar(*imported, FindLastBar(*imported, imported->GetCount()), file);
    }
    m_dwEventCookie = m_pApp->RegisterEventSink(this);
  } catch (const _com_error& e) {
    ShowHostErrorBox(e);
  }
  return S_OK;
}
