#include "kanji_segments.h"

#include <string>

namespace qr_layout {

namespace {

constexpr int kKanjiBits = 13;

// The 13-bit Kanji-mode value of a pair that IsKanjiPair accepts.
int KanjiValue(unsigned char lead, unsigned char trail) {
  int code = lead << 8 | trail;
  code -= code <= 0x9FFC ? 0x8140 : 0xC140;
  return (code >> 8) * 0xC0 + (code & 0xFF);
}

qrcodegen::QrSegment KanjiSegment(std::string_view pairs) {
  std::vector<bool> bits;
  bits.reserve(pairs.size() / 2 * kKanjiBits);
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    const int value =
        KanjiValue(static_cast<unsigned char>(pairs[i]), static_cast<unsigned char>(pairs[i + 1]));
    for (int bit = kKanjiBits - 1; bit >= 0; --bit) bits.push_back((value >> bit) & 1);
  }
  return qrcodegen::QrSegment(qrcodegen::QrSegment::Mode::KANJI, static_cast<int>(pairs.size() / 2),
                              std::move(bits));
}

void AppendPlain(std::string_view run, std::vector<qrcodegen::QrSegment>& segments) {
  if (run.empty()) return;
  const std::string text(run);  // qrcodegen reads a zero-terminated string
  for (auto& segment : qrcodegen::QrSegment::makeSegments(text.c_str()))
    segments.push_back(std::move(segment));
}

// Length of the run of Kanji pairs starting at `start`.
std::size_t KanjiRunLength(std::string_view bytes, std::size_t start) {
  std::size_t i = start;
  while (i + 1 < bytes.size() && IsKanjiPair(static_cast<unsigned char>(bytes[i]),
                                             static_cast<unsigned char>(bytes[i + 1])))
    i += 2;
  return i - start;
}

}  // namespace

bool IsKanjiPair(unsigned char lead, unsigned char trail) {
  if (trail < 0x40 || trail > 0xFC || trail == 0x7F) return false;
  if (lead >= 0x81 && lead <= 0x9F) return true;
  return (lead >= 0xE0 && lead <= 0xEA) || (lead == 0xEB && trail <= 0xBF);
}

std::vector<qrcodegen::QrSegment> MakeSegments(std::string_view bytes, bool useKanji) {
  std::vector<qrcodegen::QrSegment> segments;
  if (!useKanji) {
    AppendPlain(bytes, segments);
    return segments;
  }
  std::size_t plainStart = 0;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t kanji = KanjiRunLength(bytes, i);
    if (kanji == 0) {
      // A lead byte outside Kanji mode still owns its trail byte.
      const auto lead = static_cast<unsigned char>(bytes[i]);
      const bool doubleByte = ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) &&
                              i + 1 < bytes.size();
      i += doubleByte ? 2 : 1;
      continue;
    }
    AppendPlain(bytes.substr(plainStart, i - plainStart), segments);
    segments.push_back(KanjiSegment(bytes.substr(i, kanji)));
    i += kanji;
    plainStart = i;
  }
  AppendPlain(bytes.substr(plainStart), segments);
  return segments;
}

}  // namespace qr_layout
