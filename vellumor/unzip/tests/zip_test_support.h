// Shared pieces of the zip reader's tests: a fresh machine, archives held by the test, and
// looking at what landed on the machine's disk.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "machine/prefix.h"
#include "machine/scoped_prefix.h"
#include "unzip/testing/zip_builder.h"
#include "unzip/zip_reader.h"

// Bytes that look like nothing in particular and deflate only somewhat.
inline std::string PatternData(std::size_t size, unsigned seed = 1) {
  std::string data(size, '\0');
  std::uint32_t state = seed * 2654435761u + 1;
  for (char& c : data) {
    state = state * 1103515245u + 12345u;
    c = static_cast<char>('a' + (state >> 16) % 7);
  }
  return data;
}

inline std::string NameOf(const ZipEntry& entry) {
  std::u16string name(entry.name);
  std::string narrow;
  for (char16_t c : name) narrow += c < 0x80 ? static_cast<char>(c) : '?';
  return narrow;
}

inline std::uint64_t Units(const FILETIME& time) {
  return (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
}

inline std::uint64_t UnitsOfUnixTime(std::int64_t seconds) {
  return static_cast<std::uint64_t>((seconds + 11644473600) * 10000000);
}

inline void PutLe16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<std::uint8_t>(value);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

inline void PutLe32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A fresh machine for every test, and an archive opened over bytes the test keeps.
class ZipReaderTest : public testing::Test {
 protected:
  void TearDown() override {
    if (handle_ != nullptr) {
      EXPECT_EQ(ZipReader::Close(handle_), kZipDone);
    }
  }

  // Opens `bytes` (kept alive by the fixture); fails the test when it is no archive.
  ZipHandle* OpenArchive(std::vector<std::uint8_t> bytes) {
    if (handle_ != nullptr) ZipReader::Close(handle_);
    archive_ = std::move(bytes);
    handle_ = ZipReader::Open(archive_.data(), static_cast<DWORD>(archive_.size()));
    EXPECT_NE(handle_, nullptr);
    return handle_;
  }

  ZipHandle* Open(const std::vector<ZipBuildEntry>& entries) {
    return OpenArchive(BuildZip(entries));
  }

  // Where a Windows path of the machine lies on this computer.
  std::filesystem::path Host(std::u16string_view windowsPath) const {
    std::optional<std::filesystem::path> path = machine::HostPath(windowsPath);
    EXPECT_TRUE(path.has_value());
    return path.value_or(std::filesystem::path());
  }

  std::string Contents(std::u16string_view windowsPath) const;
  // Every file and folder under c:\, as paths relative to it with "/" separators.
  std::vector<std::string> DriveContents() const;

  machine::ScopedPrefix prefix_;
  std::vector<std::uint8_t> archive_;  // the block the reader reads; tests may damage it
  ZipHandle* handle_ = nullptr;
};
