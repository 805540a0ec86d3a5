// The pixel-art tool at its stated size: a 300 x 300 picture drawn as 10,000 one-millimetre
// squares through the simulated host, beside the same 10,000 coloured squares made directly
// with the host's own model and through its interfaces without the plug-in. The pixel-art run
// reports its time over the direct model's as "x_model" and over the interfaces' as
// "x_interface": the plug-in's overhead as ratios.
#include <benchmark/benchmark.h>
#include <hostsim/com/objects.h>
#include <hostsim/com/session.h>
#include <hostsim/model/creation.h>
#include <hostsim/model/painting.h>
#include <machine/prefix.h>
#include <machine/scoped_prefix.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "parvane/plugin/vg_app_plugin.h"

namespace {

constexpr int kSide = 300;
constexpr int kSquaresPerSide = kSide / 3;
constexpr int kSquares = kSquaresPerSide * kSquaresPerSide;

// A 24-bit picture of kSide x kSide with a colour gradient, as the tool reads it.
std::string Picture() {
  const int stride = (kSide * 3 + 3) / 4 * 4;
  std::string bytes(54, '\0');
  const auto put = [&](std::size_t at, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
      bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put(2, static_cast<std::uint32_t>(54 + stride * kSide), 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, kSide, 4);
  put(22, kSide, 4);
  put(26, 1, 2);
  put(28, 24, 2);
  for (int row = 0; row < kSide; ++row) {
    std::string line(static_cast<std::size_t>(stride), '\0');
    for (int x = 0; x < kSide; ++x) {
      line[static_cast<std::size_t>(x * 3)] = static_cast<char>(x % 256);
      line[static_cast<std::size_t>(x * 3 + 1)] = static_cast<char>(row % 256);
      line[static_cast<std::size_t>(x * 3 + 2)] = static_cast<char>((x + row) % 256);
    }
    bytes += line;
  }
  return bytes;
}

// A host with one document and the plug-in attached as g_pPlugin.
struct Host {
  machine::ScopedPrefix prefix;
  std::shared_ptr<hostsim::com::HostSession> session =
      std::make_shared<hostsim::com::HostSession>(hostsim::model::HostSettings{});
  HostApplicationPtr app{hostsim::com::NewApplication(session), false};
  CVGAppPlugin* plugin = new CVGAppPlugin;
  hostsim::model::Document& document = session->App().CreateDocument();

  Host() {
    plugin->AttachApplication(app);
    g_pPlugin = plugin;
    const auto path = machine::HostPath(u"c:\\pandrel\\bmp\\cap1.bmp").value();
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << Picture();
  }
  ~Host() {
    plugin->DetachApplication();
    plugin->Release();
    g_pPlugin = nullptr;
  }
  // Takes the squares away again, and the calls the host wrote down.
  void Reset() {
    document.Undo();
    session->App().Log().Clear();
  }
};

void ModelSquares(hostsim::model::Document& doc) {
  for (int i = 0; i < kSquares; ++i) {
    const double x = i % kSquaresPerSide, y = -(i / kSquaresPerSide);
    const auto id = hostsim::model::CreateRectangle(doc, doc.ActiveLayer(), x, y, x + 1, y - 1);
    hostsim::model::SetOutlineType(doc, id, 0);
    hostsim::model::ApplyUniformFill(doc, id, hostsim::model::Colour::Rgb(i % 256, 50, 90));
  }
}

void InterfaceSquares(HostApplication& app) {
  for (int i = 0; i < kSquares; ++i) {
    const double x = i % kSquaresPerSide, y = -(i / kSquaresPerSide);
    HostColourPtr colour = app.CreateRgbColour(i % 256, 50, 90);
    HostShapePtr square = app.GetActiveLayer()->CreateRectangle(x, y, x + 1, y - 1, 0, 0, 0, 0);
    square->GetOutline()->SetType(0);
    square->GetFill()->ApplyUniformFill(colour);
  }
}

// Seconds a run of `make` takes, the best of three, with the squares taken away after each.
template <class Make>
double BestSeconds(Host& host, Make make) {
  double best = 1e9;
  for (int run = 0; run < 3; ++run) {
    host.document.BeginActionGroup(u"direct");
    const auto start = std::chrono::steady_clock::now();
    make();
    best = std::min(
        best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    host.document.EndActionGroup();
    host.Reset();
  }
  return best;
}

void PixelArt300(benchmark::State& state) {
  Host host;
  const double model = BestSeconds(host, [&] { ModelSquares(host.document); });
  const double direct = BestSeconds(host, [&] { InterfaceSquares(*host.app); });
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    host.plugin->PixelArtFromPicture();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    if (host.document.Content().PageShapes(1).size() != kSquares)
      state.SkipWithError("the picture did not give 10,000 squares");
    host.Reset();
    state.ResumeTiming();
  }
  const double each = total / static_cast<double>(state.iterations());
  state.counters["squares"] = kSquares;
  state.counters["x_model"] = each / model;
  state.counters["x_interface"] = each / direct;
}
BENCHMARK(PixelArt300)->Unit(benchmark::kMillisecond);

void ModelRectangles(benchmark::State& state) {
  for (auto _ : state) {
    auto doc = std::make_unique<hostsim::model::Document>(1, u"Bench");
    ModelSquares(*doc);
    state.PauseTiming();
    doc.reset();
    state.ResumeTiming();
  }
  state.counters["squares"] = kSquares;
}
BENCHMARK(ModelRectangles)->Unit(benchmark::kMillisecond);

void InterfaceRectangles(benchmark::State& state) {
  Host host;
  for (auto _ : state) {
    host.document.BeginActionGroup(u"direct");
    InterfaceSquares(*host.app);
    host.document.EndActionGroup();
    state.PauseTiming();
    host.Reset();
    state.ResumeTiming();
  }
  state.counters["squares"] = kSquares;
}
BENCHMARK(InterfaceRectangles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
