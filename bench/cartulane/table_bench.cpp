// Pastes and exports of 100,000 spreadsheet rows through the program's dialog, and Miller
// doing the same fill-down and repeat on the same rows from and to files. Times are wall
// times, since Miller runs as a process of its own.
#include <benchmark/benchmark.h>
#include <cartulane/ansi_text.h>
#include <cartulane_app/QuillmereApp.h>
#include <cartulane_app/QuillmereDlg.h>
#include <commctrl.h>
#include <machine/scoped_prefix.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "bench_data.h"

CQuillmereApp theApp;

namespace {

namespace fs = std::filesystem;

void PutOnClipboard(HWND owner, const std::u16string& text) {
  const std::string ansi = cartulane::ToAnsi(CString(text));
  ::OpenClipboard(owner);
  ::EmptyClipboard();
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
  DialogBench() {
    ::GetDesktopWindow();  // the desktop's predefined classes, before the framework looks one up
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    fs::create_directories(prefix_.driveC() / "out");
    dialog_.Create(IDD_CARTULANE_DIALOG);
    dialog_.SetDlgItemText(IDC_XLSPATH, u"c:\\out");
    dialog_.SetDlgItemText(IDC_FILENAME, u"bench");
    PutOnClipboard(dialog_.m_hWnd, cartulane_bench::SpreadsheetRows());
  }
  ~DialogBench() { dialog_.DestroyWindow(); }

  void Command(int id) { dialog_.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
  int Rows() const { return dialog_.m_list.GetItemCount(); }
  fs::path ExportFile() const { return prefix_.driveC() / "out" / "bench.xls"; }

 private:
  machine::ScopedPrefix prefix_;
  CQuillmereDlg dialog_;
};

void PasteAsIs(benchmark::State& state) {
  DialogBench bench;
  for (auto _ : state) bench.Command(IDC_PASTE_AS_IS);
  state.counters["rows"] = bench.Rows();
  state.SetItemsProcessed(state.iterations() * cartulane_bench::kRows);
}
BENCHMARK(PasteAsIs)->Unit(benchmark::kMillisecond)->UseRealTime();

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

// Miller on the same rows in UTF-8, from a file to a file.
class MillerBench {
 public:
  MillerBench()
      : folder_(fs::temp_directory_path() /
                ("cartulane-mlr-" + std::to_string(GetCurrentProcessId()))) {
    fs::create_directories(folder_);
    const std::string rows = cartulane_bench::Utf8(cartulane_bench::SpreadsheetRows());
    std::ofstream(folder_ / "rows.tsv", std::ios::binary) << rows;
  }
  ~MillerBench() { fs::remove_all(folder_); }

  // Runs `verb` of mlr on the rows; false when mlr failed.
  bool Run(const std::string& verb) const {
    const std::string command = "mlr --tsv " + verb + " '" + (folder_ / "rows.tsv").string() +
                                "' > '" + (folder_ / "out.tsv").string() + "'";
    return std::system(command.c_str()) == 0;
  }
  uintmax_t OutputBytes() const { return fs::file_size(folder_ / "out.tsv"); }

 private:
  fs::path folder_;
};

void MillerFillDown(benchmark::State& state) {
  MillerBench mlr;
  for (auto _ : state) {
    if (!mlr.Run("fill-down --all")) state.SkipWithError("mlr fill-down failed");
  }
  state.counters["bytes"] = static_cast<double>(mlr.OutputBytes());
}
BENCHMARK(MillerFillDown)->Unit(benchmark::kMillisecond)->UseRealTime();

void MillerRepeat(benchmark::State& state) {
  MillerBench mlr;
  for (auto _ : state) {
    if (!mlr.Run("repeat -f 数量")) state.SkipWithError("mlr repeat failed");
  }
  state.counters["bytes"] = static_cast<double>(mlr.OutputBytes());
}
BENCHMARK(MillerRepeat)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
