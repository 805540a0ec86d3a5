// Extracting a 100 MB archive held in memory with the zip reader, beside the same archive
// extracted from a file by the `unzip` command. Both write to the same kind of disk folder.
#include <benchmark/benchmark.h>
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "machine/prefix.h"
#include "machine/scoped_prefix.h"
#include "unzip/testing/zip_builder.h"
#include "unzip/zip_reader.h"

namespace {

constexpr std::size_t kEntries = 50;
constexpr std::size_t kEntrySize = 2 << 20;  // 50 x 2 MB = 100 MB unpacked

// Text-like data that deflates about as well as program files do.
std::string EntryData(std::size_t index) {
  std::string data(kEntrySize, '\0');
  std::uint32_t state = static_cast<std::uint32_t>(index) * 2654435761u + 7;
  for (char& c : data) {
    state = state * 1103515245u + 12345u;
    c = static_cast<char>(' ' + (state >> 16) % 64);
  }
  return data;
}

struct Fixture {
  machine::ScopedPrefix prefix;
  std::vector<std::uint8_t> archive;
  std::filesystem::path archiveFile;
  std::size_t unpackedBytes = kEntries * kEntrySize;

  Fixture() {
    std::vector<ZipBuildEntry> entries;
    for (std::size_t i = 0; i < kEntries; ++i) {
      entries.push_back({"payload/part" + std::to_string(i) + ".dat", EntryData(i)});
    }
    archive = BuildZip(entries);
    archiveFile = prefix.Root() / "bench.zip";
    std::ofstream(archiveFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(archive.data()),
               static_cast<std::streamsize>(archive.size()));
  }
};

Fixture& TheFixture() {
  static Fixture fixture;
  return fixture;
}

// Each pass clears the output folder with timing paused, then opens the in-memory archive and
// writes every entry to disk under the base folder.
void BM_ZipReaderExtractAll(benchmark::State& state) {
  Fixture& fixture = TheFixture();
  // The host-side path is used only to clear the folder between passes; the reader itself is given
  // the `c:\out` form.
  const std::filesystem::path out = machine::HostPath(u"c:\\out").value();
  for (auto _ : state) {
    state.PauseTiming();
    // remove_all on a folder that is not there yet removes nothing, so the first pass also starts
    // empty.
    std::filesystem::remove_all(out);
    state.ResumeTiming();
    ZipHandle* handle =
        ZipReader::Open(fixture.archive.data(), static_cast<DWORD>(fixture.archive.size()));
    ZipReader::SetBaseFolder(handle, u"c:\\out");
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(kEntries); ++i) {
      ZipEntry entry{};
      ZipReader::GetEntry(handle, i, &entry);
      // The break leaves only the entry loop; Close still runs, and the error then ends the
      // benchmark loop.
      if (ZipReader::ExtractToFile(handle, i, entry.name) != kZipDone) {
        state.SkipWithError("extraction failed");
        break;
      }
    }
    ZipReader::Close(handle);
  }
  // Throughput counts the 100 MB unpacked per pass (50 × 2,097,152 bytes), not the compressed
  // size, so all three benchmarks report the same measure.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture.unpackedBytes));
  // Reports how large the deflated archive is, in MiB, beside the timing.
  state.counters["archive_MB"] = static_cast<double>(fixture.archive.size()) / (1 << 20);
}

void BM_ZipReaderExtractToMemory(benchmark::State& state) {
  Fixture& fixture = TheFixture();
  // Every entry is exactly kEntrySize bytes, so one reused buffer of that size holds any of them.
  std::vector<char> buffer(kEntrySize);
  for (auto _ : state) {
    ZipHandle* handle =
        ZipReader::Open(fixture.archive.data(), static_cast<DWORD>(fixture.archive.size()));
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(kEntries); ++i) {
      if (ZipReader::ExtractToMemory(handle, i, buffer.data(), kEntrySize) != kZipDone) {
        state.SkipWithError("extraction failed");
        break;
      }
      // Keeps the writes into the buffer from being treated as unused.
      benchmark::DoNotOptimize(buffer.data());
    }
    ZipReader::Close(handle);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture.unpackedBytes));
}

void BM_UnzipCommand(benchmark::State& state) {
  Fixture& fixture = TheFixture();
  const std::filesystem::path out = fixture.prefix.Root() / "unzip-out";
  // The paths are single-quoted so that a shell reads each as one word, even with spaces.
  const std::string command =
      "unzip -q -o '" + fixture.archiveFile.string() + "' -d '" + out.string() + "'";
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(out);
    state.ResumeTiming();
    // A nonzero status covers both a failed extraction and a shell that cannot find `unzip`.
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("unzip failed or is missing");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture.unpackedBytes));
}

// Wall time is measured because the `unzip` command runs in a child process, whose CPU time would
// not count as the benchmark's own.
BENCHMARK(BM_ZipReaderExtractAll)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZipReaderExtractToMemory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UnzipCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
