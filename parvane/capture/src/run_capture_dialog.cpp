// The plug-in object's capture launcher: the capture window, modal, made (and so the screen
// frozen) only now that the tool windows are hidden.
#include "parvane/capture/catch_screen_dlg.h"
#include "parvane/plugin/vg_app_plugin.h"

void CVGAppPlugin::RunCaptureDialog() {
  CCatchScreenDlg dialog;
  dialog.DoModal();
}
