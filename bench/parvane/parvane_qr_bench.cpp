// parvane's QR work beside libqrencode, in one run: the render (encoding with the automatic
// mask and the 1-bit preview) of symbols of versions 2-M, 10-Q and 40-H against libqrencode
// encoding the same bytes, with the ratios printed at the end; and the vector output
// ("生成矢量") through the simulated host for versions 10 to 40 with its cost per dark module.
//
// Without options of its own the run repeats each benchmark five times in random order and
// compares medians, so that a shared machine's load falls on both sides of each ratio.
#include <benchmark/benchmark.h>
#include <hostsim/com/objects.h>
#include <hostsim/com/session.h>
#include <machine/scoped_prefix.h>
#include <qrcodegen/qrcodegen.hpp>
#include <qrencode.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "parvane/plugin/vg_app_plugin.h"
#include "parvane/qr/qr_placement.h"
#include "parvane/qr/qr_preview.h"
#include "parvane/qr/qr_render.h"

namespace {

constexpr int kLevelH = 3;

// A symbol the tool window makes while the user types: printable text in byte mode whose
// length needs exactly this version at this level.
struct SymbolCase {
  const char* name;
  int version;
  int level;  // 0 L, 1 M, 2 Q, 3 H
  std::size_t length;
};

constexpr SymbolCase kSymbols[] = {
    {"2-M", 2, 1, 20},
    {"10-Q", 10, 2, 140},
    {"40-H", 40, 3, 1250},
};

constexpr int kVectorVersions[] = {10, 20, 30, 40};

constexpr QRecLevel kLibqrencodeLevels[] = {QR_ECLEVEL_L, QR_ECLEVEL_M, QR_ECLEVEL_Q, QR_ECLEVEL_H};
constexpr qrcodegen::QrCode::Ecc kQrcodegenLevels[] = {
    qrcodegen::QrCode::Ecc::LOW, qrcodegen::QrCode::Ecc::MEDIUM, qrcodegen::QrCode::Ecc::QUARTILE,
    qrcodegen::QrCode::Ecc::HIGH};

std::string PrintableText(std::size_t length, unsigned seed) {
  std::mt19937 random(seed);
  std::string text(length, ' ');
  for (char& c : text) c = static_cast<char>('!' + random() % 90);
  return text;
}

void RenderQr(benchmark::State& state, const SymbolCase& symbol) {
  const CString text(PrintableText(symbol.length, 1).c_str());
  for (auto _ : state) {
    auto encoder = EncodeQrText({symbol.level, 0, true, 0, 1}, text);
    CQrPreview preview;
    preview.Draw(*encoder);
    benchmark::DoNotOptimize(preview.Side());
    if (encoder->chosenVersion != symbol.version) state.SkipWithError("unexpected version");
  }
}

void EncodeOnly(benchmark::State& state, const SymbolCase& symbol) {
  const std::string text = PrintableText(symbol.length, 1);
  for (auto _ : state) {
    QrEncoder encoder;
    benchmark::DoNotOptimize(encoder.Encode(symbol.level, 0, 1, -1, text.c_str()));
  }
}

void Libqrencode(benchmark::State& state, const SymbolCase& symbol) {
  const std::string text = PrintableText(symbol.length, 1);
  for (auto _ : state) {
    QRcode* code = QRcode_encodeString8bit(text.c_str(), 0, kLibqrencodeLevels[symbol.level]);
    if (!code || code->version != symbol.version)
      state.SkipWithError("libqrencode chose another version");
    QRcode_free(code);
  }
}

// qrcodegen's encoding with one forced mask: the floor under parvane's encoder.
void QrcodegenMaskZero(benchmark::State& state, const SymbolCase& symbol) {
  const std::string text = PrintableText(symbol.length, 1);
  const std::vector<std::uint8_t> bytes(text.begin(), text.end());
  for (auto _ : state)
    benchmark::DoNotOptimize(qrcodegen::QrCode::encodeSegments(
        {qrcodegen::QrSegment::makeBytes(bytes)}, kQrcodegenLevels[symbol.level], 1, 40, 0, false));
}

// The same encoding with mask 0 forced: EncodeOnly less this is what choosing the automatic
// mask (eight masks applied and scored) costs.
void EncodeMaskZero(benchmark::State& state, const SymbolCase& symbol) {
  const std::string text = PrintableText(symbol.length, 1);
  for (auto _ : state) {
    QrEncoder encoder;
    benchmark::DoNotOptimize(encoder.Encode(symbol.level, 0, 1, 0, text.c_str()));
  }
}

int DarkModules(const QrEncoder& encoder) {
  int dark = 0;
  for (int x = 0; x < encoder.moduleCount; ++x)
    for (int y = 0; y < encoder.moduleCount; ++y)
      dark += encoder.modules[x * QrEncoder::kMaxModules + y] ? 1 : 0;
  return dark;
}

// The vector output of a level-H symbol of `version` into a fresh document, as the
// make-vector button draws it; between iterations (untimed) it is undone and the host's call
// log emptied.
void MakeVectorQr(benchmark::State& state, int version) {
  machine::ScopedPrefix prefix;
  auto session = std::make_shared<hostsim::com::HostSession>(hostsim::model::HostSettings{});
  HostApplicationPtr app(hostsim::com::NewApplication(session), false);
  auto* plugin = new CVGAppPlugin;
  plugin->AttachApplication(app);
  EnsureQrDocument(*app);
  hostsim::model::Document& document = *session->App().ActiveDocument();
  const auto encoder =
      EncodeQrText({kLevelH, version, false, 0, 1}, CString(PrintableText(100, 1).c_str()));
  CQrPreview preview;
  for (auto _ : state) {
    DrawVectorQr(*plugin, *encoder, preview, 4);
    state.PauseTiming();
    document.Undo();
    session->App().Log().Clear();  // one press of the button's calls, not every iteration's
    state.ResumeTiming();
  }
  state.counters["dark_modules"] = DarkModules(*encoder);
  state.counters["per_dark_module"] =
      benchmark::Counter(DarkModules(*encoder), benchmark::Counter::kIsIterationInvariantRate |
                                                    benchmark::Counter::kInvert);
  plugin->DetachApplication();
  plugin->Release();
}

// The console report, keeping each benchmark's CPU time (the median when repeated) for the
// summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      cpuSeconds_[run.run_name.str()] =
          run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Seconds of CPU time, or a negative value when the benchmark did not report.
  double Seconds(const std::string& name) const {
    const auto found = cpuSeconds_.find(name);
    return found == cpuSeconds_.end() ? -1 : found->second;
  }

 private:
  std::map<std::string, double> cpuSeconds_;
};

void PrintSummary(const SummaryReporter& report) {
  std::printf("\nRenderQr / libqrencode (CPU time, automatic mask; goal <= 1.0):\n");
  for (const SymbolCase& symbol : kSymbols) {
    const double ours = report.Seconds(std::string("RenderQr/") + symbol.name);
    const double theirs = report.Seconds(std::string("Libqrencode/") + symbol.name);
    if (ours > 0 && theirs > 0)
      std::printf("  %-5s %9.1f us / %9.1f us = %.2f\n", symbol.name, ours * 1e6, theirs * 1e6,
                  ours / theirs);
  }
  std::printf("\n生成矢量 (CPU time; goal: flat per dark module, version 40 within 16 ms):\n");
  double first = 0;
  for (int version : kVectorVersions) {
    const double seconds = report.Seconds("生成矢量/" + std::to_string(version));
    if (seconds <= 0) continue;
    // The dark modules of the same symbol the benchmark drew.
    const auto encoder =
        EncodeQrText({kLevelH, version, false, 0, 1}, CString(PrintableText(100, 1).c_str()));
    const double perModule = seconds / DarkModules(*encoder);
    if (first == 0) first = perModule;
    std::printf("  version %2d: %7.2f ms, %5d dark modules, %.2f us each (x%.2f of the first)\n",
                version, seconds * 1e3, DarkModules(*encoder), perModule * 1e6, perModule / first);
  }
}

void RegisterAll() {
  for (const SymbolCase& symbol : kSymbols) {
    const std::string suffix = std::string("/") + symbol.name;
    benchmark::RegisterBenchmark(("RenderQr" + suffix).c_str(), RenderQr, symbol)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Libqrencode" + suffix).c_str(), Libqrencode, symbol)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("EncodeOnly" + suffix).c_str(), EncodeOnly, symbol)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("EncodeMaskZero" + suffix).c_str(), EncodeMaskZero, symbol)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("QrcodegenMaskZero" + suffix).c_str(), QrcodegenMaskZero, symbol)
        ->Unit(benchmark::kMicrosecond);
  }
  for (int version : kVectorVersions)
    benchmark::RegisterBenchmark(("生成矢量/" + std::to_string(version)).c_str(), MakeVectorQr,
                                 version)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> arguments(argv, argv + argc);
  char repetitions[] = "--benchmark_repetitions=5";
  char interleaving[] = "--benchmark_enable_random_interleaving=true";
  char aggregatesOnly[] = "--benchmark_display_aggregates_only=true";
  if (argc == 1) arguments.insert(arguments.end(), {repetitions, interleaving, aggregatesOnly});
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
  RegisterAll();
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  PrintSummary(reporter);
  return 0;
}
