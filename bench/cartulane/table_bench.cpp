// Pastes and exports of 100,000 spreadsheet rows through the program's dialog inside this
// process (no session, no process start): the program's own share of the whole runs that
// session_bench.cpp compares with Miller.
#include <benchmark/benchmark.h>
#include <cartulane/ansi_text.h>
#include <cartulane_app/quillmere_app.h>
#include <cartulane_app/quillmere_dlg.h>
#include <commctrl.h>
#include <machine/scoped_prefix.h>

#include <cstring>
#include <filesystem>

#include "bench_data.h"

// The program's application object, defined at namespace scope so that it is constructed before
// main and before any DialogBench creates the dialog.
CQuillmereApp theApp;

namespace {

namespace fs = std::filesystem;

// Converts the rows to ANSI and hands them to the clipboard as CF_TEXT; once SetClipboardData
// accepts the block the clipboard owns it, so it is not freed here.
void PutOnClipboard(HWND owner, const std::u16string& text) {
  const std::string ansi = cartulane::ToAnsi(CString(text));
  ::OpenClipboard(owner);
  ::EmptyClipboard();
  // The extra byte holds the terminating NUL from c_str(), because CF_TEXT is read as a
  // null-terminated string: 3 characters take 4 bytes.
  const HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, ansi.size() + 1);
  std::memcpy(::GlobalLock(block), ansi.c_str(), ansi.size() + 1);
  ::GlobalUnlock(block);
  ::SetClipboardData(CF_TEXT, block);
  ::CloseClipboard();
}

// The dialog on a fresh machine, with the rows on the clipboard and the export going to
// c:\out\bench.xls.
class DialogBench {
 public:
  // Members come first (prefix_ before dialog_), so drive C exists before the dialog; the common
  // controls are registered before Create so the list control's class exists; the clipboard is
  // filled last because it needs the dialog's window.
  explicit DialogBench(cartulane_bench::Shape shape = cartulane_bench::Shape::FullRows) {
    ::GetDesktopWindow();  // the desktop's predefined classes, before the framework looks one up
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    // The export writes into c:\out, so that directory must exist before any IDC_EXPORT.
    fs::create_directories(prefix_.DriveC() / "out");
    dialog_.Create(IDD_CARTULANE_DIALOG);
    dialog_.SetDlgItemText(IDC_XLSPATH, u"c:\\out");
    dialog_.SetDlgItemText(IDC_FILENAME, u"bench");
    PutOnClipboard(dialog_.m_hWnd, cartulane_bench::SpreadsheetRows(cartulane_bench::kRows, shape));
  }
  // The window goes away here, and prefix_ is destroyed after dialog_ because members are
  // destroyed in reverse order.
  ~DialogBench() { dialog_.DestroyWindow(); }

  // SendMessage returns only after the handler has finished, so the timed loops measure each
  // command in full.
  void Command(int id) { dialog_.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
  int Rows() const { return dialog_.m_list.GetItemCount(); }
  fs::path ExportFile() const { return prefix_.DriveC() / "out" / "bench.xls"; }

 private:
  machine::ScopedPrefix prefix_;
  CQuillmereDlg dialog_;
};

// Every iteration pastes the same clipboard rows again; "rows" is the list's size after the last
// paste.
void PasteAsIs(benchmark::State& state) {
  DialogBench bench;
  for (auto _ : state) bench.Command(IDC_PASTE_AS_IS);
  state.counters["rows"] = bench.Rows();
  state.SetItemsProcessed(state.iterations() * cartulane_bench::kRows);
}
BENCHMARK(PasteAsIs)->Unit(benchmark::kMillisecond)->UseRealTime();

void PasteShortRows(benchmark::State& state) {
  DialogBench bench(cartulane_bench::Shape::ShortRows);
  for (auto _ : state) bench.Command(IDC_PASTE_AS_IS);
  state.counters["rows"] = bench.Rows();
  state.SetItemsProcessed(state.iterations() * cartulane_bench::kRows);
}
BENCHMARK(PasteShortRows)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each iteration overwrites the same bench.xls, so "bytes" is the size of the last export.
void FillDownAndExport(benchmark::State& state) {
  DialogBench bench;
  for (auto _ : state) {
    bench.Command(IDC_FILL_DOWN);
    bench.Command(IDC_EXPORT);
  }
  state.counters["rows"] = bench.Rows();
  state.counters["bytes"] = static_cast<double>(fs::file_size(bench.ExportFile()));
}
BENCHMARK(FillDownAndExport)->Unit(benchmark::kMillisecond)->UseRealTime();

void RepeatByQuantityAndExport(benchmark::State& state) {
  DialogBench bench;
  for (auto _ : state) {
    bench.Command(IDC_REPEAT_BY_QUANTITY);
    bench.Command(IDC_EXPORT);
  }
  state.counters["rows"] = bench.Rows();
  state.counters["bytes"] = static_cast<double>(fs::file_size(bench.ExportFile()));
}
BENCHMARK(RepeatByQuantityAndExport)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
