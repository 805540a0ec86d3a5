// Version-40 symbols at level H: parvane's render (encoding with the automatic mask and the
// 1-bit preview) beside libqrencode encoding the same text, qrcodegen's own encodings for
// reference, and the vector output of such a symbol through the simulated host.
#include <benchmark/benchmark.h>
#include <hostsim/com/objects.h>
#include <hostsim/com/session.h>
#include <machine/scoped_prefix.h>
#include <qrencode.h>

#include <random>
#include <string>

#include "mask_selection.h"
#include "parvane/plugin/vg_app_plugin.h"
#include "parvane/qr/qr_placement.h"
#include "parvane/qr/qr_preview.h"
#include "parvane/qr/qr_render.h"

namespace {

constexpr int kLevelH = 3;
constexpr int kVersion40 = 40;

// Printable text that needs version 40 at level H in byte mode (which holds 1273 bytes).
std::string Version40Text(unsigned seed) {
  std::mt19937 random(seed);
  std::string text(1250, ' ');
  for (char& c : text) c = static_cast<char>('!' + random() % 90);
  return text;
}

void RenderQr(benchmark::State& state) {
  const std::string text = Version40Text(static_cast<unsigned>(state.range(0)));
  const CString wide(text.c_str());
  for (auto _ : state) {
    auto encoder = EncodeQrText({kLevelH, 0, true, 0, 1}, wide);
    CQrPreview preview;
    preview.Draw(*encoder);
    benchmark::DoNotOptimize(preview.Side());
    if (encoder->chosenVersion != kVersion40) state.SkipWithError("not version 40");
  }
}
BENCHMARK(RenderQr)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

void EncodeOnly(benchmark::State& state) {
  const std::string text = Version40Text(static_cast<unsigned>(state.range(0)));
  for (auto _ : state) {
    QrEncoder encoder;
    benchmark::DoNotOptimize(encoder.Encode(kLevelH, 0, 1, -1, text.c_str()));
  }
}
BENCHMARK(EncodeOnly)->Arg(1)->Unit(benchmark::kMicrosecond);

void Libqrencode(benchmark::State& state) {
  const std::string text = Version40Text(static_cast<unsigned>(state.range(0)));
  for (auto _ : state) {
    QRcode* code = QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_H);
    if (!code || code->version != kVersion40)
      state.SkipWithError("libqrencode did not make version 40");
    QRcode_free(code);
  }
}
BENCHMARK(Libqrencode)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

void QrcodegenMask(benchmark::State& state) {
  const std::string text = Version40Text(1);
  const std::vector<std::uint8_t> bytes(text.begin(), text.end());
  const int mask = static_cast<int>(state.range(0));
  for (auto _ : state)
    benchmark::DoNotOptimize(
        qrcodegen::QrCode::encodeSegments({qrcodegen::QrSegment::makeBytes(bytes)},
                                          qrcodegen::QrCode::Ecc::HIGH, 1, 40, mask, false));
}
// -1: qrcodegen's own automatic mask; 0: one forced mask.
BENCHMARK(QrcodegenMask)->Arg(-1)->Arg(0)->Unit(benchmark::kMicrosecond);

void ChooseMaskOnly(benchmark::State& state) {
  const std::string text = Version40Text(1);
  const std::vector<std::uint8_t> bytes(text.begin(), text.end());
  const auto symbol = qrcodegen::QrCode::encodeSegments(
      {qrcodegen::QrSegment::makeBytes(bytes)}, qrcodegen::QrCode::Ecc::HIGH, 1, 40, 0, false);
  for (auto _ : state) benchmark::DoNotOptimize(qr_layout::ChooseMask(symbol));
}
BENCHMARK(ChooseMaskOnly)->Unit(benchmark::kMicrosecond);

void MakeVectorQr(benchmark::State& state) {
  machine::ScopedPrefix prefix;
  auto session = std::make_shared<hostsim::com::HostSession>(hostsim::model::HostSettings{});
  HostApplicationPtr app(hostsim::com::NewApplication(session), false);
  auto* plugin = new CVGAppPlugin;
  plugin->AttachApplication(app);
  EnsureQrDocument(*app);
  hostsim::model::Document& document = *session->App().ActiveDocument();
  const auto encoder = EncodeQrText({kLevelH, 0, true, 0, 1}, CString(Version40Text(1).c_str()));
  CQrPreview preview;
  for (auto _ : state) {
    DrawVectorQr(*plugin, *encoder, preview, 4);
    state.PauseTiming();
    document.Undo();
    state.ResumeTiming();
  }
  plugin->DetachApplication();
  plugin->Release();
}
BENCHMARK(MakeVectorQr)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
