/*
 * Benchmarks the table program and mlr on the same generated rows, running each as its own process
 * that RunProcess times and measures. The rows file is written once per size and shape into a
 * temporary workspace for this process. The program receives, through its environment, a session
 * script that pastes the rows, presses one button and, for all steps but the plain paste, exports
 * a file. mlr receives the matching verb. Record sends each run's measures to the benchmark
 * counters and to a shared map keyed "tool/step/rows", which PrintComparison reads after all
 * benchmarks have run.
 */
#include "session_bench.h"

#include <benchmark/benchmark.h>
#include <unicode/utf.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "bench_data.h"
#include "process_run.h"

namespace cartulane_bench {
namespace {

namespace fs = std::filesystem;

// ShortRows: the plain paste and the export of rows of which every second one is shorter
// than the header.
enum class Step { PasteAsIs, FillDown, Repeat, ShortRows };

// Only the ShortRows step reads the rows with short lines.
Shape ShapeOf(Step step) {
  return step == Step::ShortRows ? Shape::ShortRows : Shape::FullRows;
}

struct Measure {
  double seconds = 0;
  double cpuSeconds = 0;
  double peakMegabytes = 0;
  // The number of rows the step produces, which the per-row times divide by.
  long long tableRows = 0;
};

// What ran, by "tool/step/rows" (rows of the clipboard).
std::map<std::string, Measure>& Results() {
  // A function-local static, so every benchmark and PrintComparison share this one map.
  static std::map<std::string, Measure> results;
  return results;
}

std::string Key(const char* tool, Step step, long long rows) {
  // Indexed by the Step value, so the order must follow the enum.
  static const char* const names[] = {"paste", "filldown", "repeat", "shortrows"};
  return std::string(tool) + "/" + names[static_cast<int>(step)] + "/" + std::to_string(rows);
}

// The rows of the table after a step: the data lines, or their copies by quantity.
long long TableRows(Step step, int rows) {
  if (step != Step::Repeat) return rows;
  long long total = 0;
  // Each row is copied 1, 2 or 3 times in turn: 5 rows give 1+2+3+1+2 = 9, about two copies per
  // row on average.
  for (int row = 0; row < rows; ++row) total += row % 3 + 1;
  return total;
}

// A folder of this run with the rows as a UTF-8 file, made once for each size.
class Workspace {
 public:
  static Workspace& Get() {
    static Workspace workspace;
    return workspace;
  }
  // The workspace is a static, so its folder is removed only when the program exits.
  ~Workspace() { fs::remove_all(folder_); }

  const fs::path& Folder() const { return folder_; }
  fs::path Rows(int rows, Shape shape) {
    const std::string name = shape == Shape::ShortRows ? "short-rows-" : "rows-";
    const fs::path file = folder_ / (name + std::to_string(rows) + ".txt");
    // A file that already exists is reused, and the name prefix keeps the two shapes of one size
    // apart.
    if (!fs::exists(file))
      std::ofstream(file, std::ios::binary) << unicode::Utf8FromUtf16(SpreadsheetRows(rows, shape));
    return file;
  }

 private:
  Workspace()
      : folder_(fs::temp_directory_path() / ("cartulane-bench-" + std::to_string(getpid()))) {
    fs::create_directories(folder_);
  }
  fs::path folder_;
};

// The session a user follows: the rows onto the clipboard, one paste button, then (but for
// the plain paste) the export into c:\out\bench.xls, and the dialog closed.
std::string Script(Step step, const fs::path& rows) {
  // Indexed by Step; the plain paste and the short-rows step press the same button, and only the
  // latter goes on to export.
  static const char* const buttons[] = {"3031", "3011", "3012", "3031"};
  std::string script = "wait window \"表格数据整理工具  shop.pandrel.example\"\n";
  // Only the file name goes into the script, not the full path.
  script += "clipboard \"" + rows.filename().string() + "\"\n";
  script += std::string("click ") + buttons[static_cast<int>(step)] + "\n";
  if (step != Step::PasteAsIs) {
    script += "folder \"c:\\out\"\nclick 3009\nclick 1001\ntype \"bench\"\nclick 3030\n";
  }
  return script + "close\n";
}

void Record(benchmark::State& state, const std::string& key, const ProcessOutcome& run,
            long long tableRows, uintmax_t bytes) {
  // With manual time, the reported time is the child's wall time, including its start-up.
  state.SetIterationTime(run.seconds);
  state.counters["peak_MB"] = run.peakMegabytes;
  state.counters["cpu_s"] = run.cpuSeconds;
  state.counters["rows"] = static_cast<double>(tableRows);
  // The time is divided by the table rows, which for Repeat is more than the lines pasted.
  state.counters["us_per_row"] = run.seconds * 1e6 / static_cast<double>(tableRows);
  state.counters["bytes"] = static_cast<double>(bytes);
  Results()[key] = {run.seconds, run.cpuSeconds, run.peakMegabytes, tableRows};
}

uintmax_t SizeOf(const fs::path& file) {
  std::error_code error;
  const uintmax_t size = fs::file_size(file, error);
  // A missing file counts as zero bytes, as after the plain paste, which exports nothing.
  return error ? 0 : size;
}

void Cartulane(benchmark::State& state, Step step) {
  const int rows = static_cast<int>(state.range(0));
  Workspace& work = Workspace::Get();
  const fs::path data = work.Rows(rows, ShapeOf(step));
  const fs::path script = work.Folder() / "table.session";
  // One script serves every iteration of this benchmark.
  std::ofstream(script, std::ios::binary) << Script(step, data);
  const fs::path machine = work.Folder() / "machine";
  const fs::path exported = machine / "drive_c" / "out" / "bench.xls";
  for (auto _ : state) {
    // Each run starts from an empty machine folder, and the export's folder is created again
    // before the program starts.
    fs::remove_all(machine);
    fs::create_directories(exported.parent_path());
    const ProcessOutcome run =
        RunProcess({{CARTULANE_PROGRAM},
                    {"MACHINE_PREFIX=" + machine.string(), "LD_PRELOAD=" SESSION_PRELOAD,
                     "DESKTOP_SESSION=" + script.string(),
                     "DESKTOP_SESSION_OUT=" + (work.Folder() / "session").string()},
                    work.Folder() / "program.out",
                    work.Folder() / "program.log"});
    // The first failure ends the benchmark without recording anything, so the comparison leaves
    // out that pair.
    if (!run.succeeded) {
      state.SkipWithError("the program or its session failed; see program.log");
      return;
    }
    Record(state, Key("cartulane", step, rows), run, TableRows(step, rows), SizeOf(exported));
  }
}

void Miller(benchmark::State& state, Step step) {
  const int rows = static_cast<int>(state.range(0));
  Workspace& work = Workspace::Get();
  const fs::path data = work.Rows(rows, ShapeOf(step));
  const fs::path out = work.Folder() / "mlr.tsv";
  for (auto _ : state) {
    std::vector<std::string> arguments{"mlr", "--tsv"};
    if (step == Step::Repeat) {
      // The quantity column gives each line's copy count, matching TableRows.
      arguments.insert(arguments.end(), {"repeat", "-f", "数量"});
    } else if (step == Step::ShortRows) {
      // The missing cells of a short line read as empty, as in the program's table.
      arguments.insert(arguments.end(), {"--allow-ragged-csv-input", "cat"});
    } else {
      // The step reached here is FillDown; no mlr benchmark is registered for the plain paste.
      arguments.insert(arguments.end(), {"fill-down", "--all"});
    }
    arguments.push_back(data.string());
    const ProcessOutcome run = RunProcess({arguments, {}, out, work.Folder() / "mlr.log"});
    if (!run.succeeded) {
      state.SkipWithError("mlr failed (is Miller installed? scripts/install-deps)");
      return;
    }
    Record(state, Key("mlr", step, rows), run, TableRows(step, rows), SizeOf(out));
  }
}

// The comparison at spreadsheet scale, and the sizes for the time per row: 10,000 to
// 1,000,000 table rows (the repeat doubles its rows on average).
void Sizes(benchmark::internal::Benchmark* b, std::initializer_list<int64_t> rows) {
  for (int64_t r : rows) b->Arg(r);
  // Each size runs once, and its time comes from SetIterationTime.
  b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
}

BENCHMARK_CAPTURE(Cartulane, paste_as_is, Step::PasteAsIs)->Apply([](auto* b) {
  Sizes(b, {kRows});
});
BENCHMARK_CAPTURE(Cartulane, fill_down_export, Step::FillDown)->Apply([](auto* b) {
  Sizes(b, {10000, kRows, 1000000});
});
BENCHMARK_CAPTURE(Cartulane, repeat_export, Step::Repeat)->Apply([](auto* b) {
  Sizes(b, {5000, 50000, kRows, 500000});
});
BENCHMARK_CAPTURE(Cartulane, short_rows_export, Step::ShortRows)->Apply([](auto* b) {
  Sizes(b, {kRows, 1000000});
});
BENCHMARK_CAPTURE(Miller, short_rows_cat, Step::ShortRows)->Apply([](auto* b) {
  Sizes(b, {kRows, 1000000});
});
BENCHMARK_CAPTURE(Miller, fill_down, Step::FillDown)->Apply([](auto* b) {
  Sizes(b, {10000, kRows, 1000000});
});
BENCHMARK_CAPTURE(Miller, repeat, Step::Repeat)->Apply([](auto* b) {
  Sizes(b, {5000, 50000, kRows, 500000});
});

void PrintPair(const char* what, const std::string& ours, const std::string& theirs) {
  auto a = Results().find(ours);
  auto b = Results().find(theirs);
  // A pair is left out when either side did not run, for example when a filter skipped it or it
  // failed.
  if (a == Results().end() || b == Results().end()) return;
  const Measure& p = a->second;
  const Measure& m = b->second;
  // The ratios put the program over mlr, so a value above 1 means the program took more.
  std::printf(
      "  %-36s %6.2f s %6.2f cpu %6.1f MB | %6.2f s %6.2f cpu %6.1f MB | time %4.2f"
      "  cpu %4.2f  memory %4.2f\n",
      what, p.seconds, p.cpuSeconds, p.peakMegabytes, m.seconds, m.cpuSeconds, m.peakMegabytes,
      p.seconds / m.seconds, p.cpuSeconds / m.cpuSeconds, p.peakMegabytes / m.peakMegabytes);
}

void PrintPerRow(const char* what, Step step, std::initializer_list<int> sizes) {
  std::string line;
  for (int rows : sizes) {
    for (const char* tool : {"cartulane", "mlr"}) {
      auto found = Results().find(Key(tool, step, rows));
      // Sizes or tools that did not run are skipped, and a line with no results at all is not
      // printed.
      if (found == Results().end()) continue;
      const Measure& m = found->second;
      const double rowsDone = static_cast<double>(m.tableRows);
      char cell[128];
      std::snprintf(cell, sizeof cell, "  %s %lld rows %.2f us (cpu %.2f us)", tool, m.tableRows,
                    m.seconds * 1e6 / rowsDone, m.cpuSeconds * 1e6 / rowsDone);
      line += cell;
    }
  }
  if (!line.empty()) std::printf("  %-18s%s\n", what, line.c_str());
}

}  // namespace

void PrintComparison() {
  const std::string rows = std::to_string(kRows);
  std::printf(
      "\nThe program through a desktop session against Miller, %s x %d "
      "(program | Miller | ratios; wall time, processor time, peak memory):\n",
      rows.c_str(), kColumns);
  // The plain paste is compared with mlr fill-down because no mlr benchmark exists for it.
  PrintPair("paste as is vs mlr fill-down", "cartulane/paste/" + rows, "mlr/filldown/" + rows);
  PrintPair("fill-down + export vs mlr fill-down", "cartulane/filldown/" + rows,
            "mlr/filldown/" + rows);
  PrintPair("repeat + export vs mlr repeat", "cartulane/repeat/" + rows, "mlr/repeat/" + rows);
  PrintPair("short rows paste + export vs mlr cat", "cartulane/shortrows/" + rows,
            "mlr/shortrows/" + rows);
  std::printf("The same at 1,000,000 rows:\n");
  // Only the steps registered at 1,000,000 rows for both tools appear here.
  PrintPair("fill-down + export vs mlr fill-down", "cartulane/filldown/1000000",
            "mlr/filldown/1000000");
  PrintPair("short rows paste + export vs mlr cat", "cartulane/shortrows/1000000",
            "mlr/shortrows/1000000");
  std::printf("Time per table row:\n");
  PrintPerRow("fill-down", Step::FillDown, {10000, kRows, 1000000});
  // The repeat sizes of table rows run from about 10,000 to 1,000,000, since each line yields two
  // rows on average.
  PrintPerRow("repeat", Step::Repeat, {5000, 50000, kRows, 500000});
}

}  // namespace cartulane_bench
