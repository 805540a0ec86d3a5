/*
 * Session set-up steps that BeginSession calls in order: read the main window handle, register the
 * three commands, then either add buttons to the host's bar or show the plug-in's own bar. Buttons
 * are matched to commands by exact caption, so a button with a different caption counts as
 * missing.
 */
#include "session_setup.h"

#include "command_table.h"
#include "exact_text.h"
#include "host_window.h"

namespace ostrabel {

namespace {

HostCommandBarPtr FindBar(HostApplication& app, const char* name) {
  HostCommandBarsPtr bars(app.GetCommandBars());
  return bars->GetItem(_variant_t(name));
}

HostCommandBarControlPtr ControlAt(HostCommandBar& bar, LONG index) {
  return bar.GetControls()->GetItem(index);
}

HostCommandBarPtr ShowBar(HostApplication& app) {
  HostCommandBarPtr bar = FindBar(app, kOwnBarName);
  bar->SetVisible(VARIANT_TRUE);
  return bar;
}

}  // namespace

void ReadHostWindow(HostApplication& app) {
  const LONG handle = app.GetApplication()->GetMainWindow()->GetHandle();
  // The LONG is sign-extended to pointer width before it becomes the handle.
  g_hHostWnd = reinterpret_cast<HWND>(static_cast<LONG_PTR>(handle));
}

void RegisterCommands(HostApplication& app) {
  for (const CommandEntry& command : kRegistrationOrder)
    app.AddCommand(command.id, command.name, command.tooltip);
}

void AddMissingButtonsToHostBar(HostApplication& app) {
  HostCommandBarPtr bar = FindBar(app, kHostBarName);
  // Every command starts as missing, and any button whose caption equals a command's caption
  // clears that flag; with one matching button on the bar, the other two are added.
  bool missing[kButtonOrder.size()] = {true, true, true};
  for (LONG i = 1; i <= bar->GetControls()->GetCount(); ++i) {
    const _bstr_t caption = ControlAt(*bar, i)->GetCaption();
    for (std::size_t c = 0; c < kButtonOrder.size(); ++c)
      if (SameText(caption, kButtonOrder[c].caption)) missing[c] = false;
  }
  for (std::size_t c = 0; c < kButtonOrder.size(); ++c) {
    if (!missing[c]) continue;
    HostCommandBarControlPtr button =
        bar->GetControls()->AddButton(kButtonCategory, kButtonOrder[c].id, 0, VARIANT_FALSE);
    button->SetBitmapIcon(kButtonOrder[c].bitmap);
  }
}

void ShowOwnBar(HostApplication& app) {
  HostCommandBarPtr bar;
  try {
    bar = ShowBar(app);
  } catch (...) {
    // The bar is missing or cannot be shown: bring it back from the package. Failures from
    // here on end the session set-up.
    HostWorkspaceManagerPtr(app.GetWorkspaceManager())->ImportWorkspace(kWorkspacePath);
    bar = ShowBar(app);
  }
  // Each control whose caption equals a command's caption gets that command's icon file; other
  // controls are left unchanged.
  for (LONG i = 1; i <= bar->GetControls()->GetCount(); ++i) {
    const _bstr_t caption = ControlAt(*bar, i)->GetCaption();
    for (const CommandEntry& command : kButtonOrder)
      if (SameText(caption, command.caption)) ControlAt(*bar, i)->SetIconFile(command.icon);
  }
}

}  // namespace ostrabel
