/*
 * Gives the capture tests their desktop: a screen painted in 7-pixel squares whose colour at any
 * point can be worked out, the capture folder and the decoder library under the prefix's drive C,
 * and a file of scripted answers. WithSteps drives any modal loop, whether the capture window's or
 * the tool window's, through an idle callback that runs one step each time the loop waits.
 * OpenTextPage writes qr.ini before it opens the tool window on the text tab. ReadCapturedPicture
 * then reads back the bitmap the capture wrote, as top-first COLORREF rows.
 */
#include "capture_fixture.h"

#include <desktop/idle.h>

#include <fstream>

#include "parvane/ui/resource.h"

// Each 7 x 7 cell gets one colour from its column and row. For (20, 10): column 2, row 1, giving
// RGB(22, 31, 43). The modulo keeps each part at 239 or less, and the colours repeat every 200
// cells.
COLORREF CaptureFixture::PatternAt(int x, int y) {
  const int column = x / 7, row = y / 7;
  return RGB(column % 200 + 20, row % 200 + 30, (column + row) % 200 + 40);
}

void CaptureFixture::PaintScreen() {
  HDC screen = GetDC(nullptr);
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  // The loop steps by 7, the same size PatternAt divides by, so each filled cell matches one
  // pattern colour.
  for (int y = 0; y < height; y += 7) {
    for (int x = 0; x < width; x += 7) {
      // One brush is made and deleted for each cell, so no GDI brush outlives the fill.
      HBRUSH brush = CreateSolidBrush(PatternAt(x, y));
      const RECT cell{x, y, x + 7, y + 7};
      FillRect(screen, &cell, brush);
      DeleteObject(brush);
    }
  }
  ReleaseDC(nullptr, screen);
}

void CaptureFixture::MakeCaptureFolder() const {
  std::filesystem::create_directories(prefix_.DriveC() / "pandrel" / "bmp");
}

void CaptureFixture::InstallDecoder(const char* builtLibrary) const {
  std::filesystem::create_directories(prefix_.DriveC() / "pandrel");
  // overwrite_existing lets a later test put a different library in the same place.
  std::filesystem::copy_file(builtLibrary, prefix_.DriveC() / "pandrel" / "vellumor1.rar",
                             std::filesystem::copy_options::overwrite_existing);
}

std::filesystem::path CaptureFixture::CaptureFile() const {
  return prefix_.DriveC() / "pandrel" / "bmp" / "cap.bmp";
}

void CaptureFixture::WriteScriptedAnswer(const std::string& script) const {
  MakeCaptureFolder();
  // The stream opens in binary and truncates the file, so the script's bytes reach the file
  // unchanged and no earlier content is left.
  std::ofstream(CaptureFile(), std::ios::binary) << script;
}

CCatchScreenDlg* CaptureFixture::RunningCaptureWindow() {
  // FromHandlePermanent finds only windows that MFC has attached, and DYNAMIC_DOWNCAST gives null
  // when the active window is not a CCatchScreenDlg.
  return DYNAMIC_DOWNCAST(CCatchScreenDlg, CWnd::FromHandlePermanent(GetActiveWindow()));
}

// The idle callback runs the next step each time a loop goes idle and returns false once the steps
// run out. `next` counts the steps used, so a count short of the list means the loop ended before
// every step ran.
void CaptureFixture::WithSteps(const std::vector<Step>& steps, const std::function<void()>& run) {
  size_t next = 0;
  desktop::ScopedIdleDriver driver([&] {
    if (next == steps.size()) return false;
    steps[next++]();
    return true;
  });
  run();
  EXPECT_EQ(next, steps.size()) << "steps left when the capture ended";
}

void CaptureFixture::OpenTextPage(bool hideHost) {
  // qr.ini is written before Open, so the tool window reads the setting when it starts; `hideHost`
  // writes 1 and its absence writes 0.
  WriteHostFile(u"c:\\pandrel\\qr.ini",
                std::string("[main]\r\nm_showmain=") + (hideHost ? "1" : "0") + "\r\n");
  Open(kChineseHost);
  ClickTab(CBottomView::kTextTab);
  MakeCaptureFolder();
}

void CaptureFixture::ClickCapture(const std::vector<Step>& steps) {
  WithSteps(steps, [&] { Click(*Text().GetDlgItem(IDC_TEXT_CAPTURE)); });
}

int CaptureFixture::Selection(int listId) const {
  // CB_GETCURSEL gives CB_ERR (-1) when the list has nothing selected.
  return static_cast<int>(Options().SendDlgItemMessage(listId, CB_GETCURSEL));
}

CString CaptureFixture::EditText() const {
  CString text;
  Text().GetDlgItemText(IDC_TEXT_EDIT, text);
  return text;
}

namespace {

// Reads four bytes little-endian: bytes 36 00 00 00 give 54.
std::uint32_t Read32(const std::vector<char>& bytes, size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
  return value;
}

}  // namespace

std::optional<CapturedPicture> ReadCapturedPicture(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  // 54 bytes is the 14-byte file header plus the 40-byte info header; a file shorter than that, or
  // one that lacks the 'BM' signature, gives no picture.
  if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  CapturedPicture picture;
  // The offsets are the standard BMP ones: 2 is the file size, 10 the pixel offset, 18 the width,
  // 22 the height and 28 the bit count.
  picture.fileSize = Read32(bytes, 2);
  picture.pixelOffset = Read32(bytes, 10);
  picture.width = static_cast<int>(Read32(bytes, 18));
  picture.height = static_cast<int>(Read32(bytes, 22));
  picture.bitsPerPixel = static_cast<unsigned char>(bytes[28]);
  // Only a 32-bit file holding all its pixel bytes gets its pixels read; any other file comes back
  // with its header and an empty pixel list.
  if (picture.bitsPerPixel != 32 ||
      bytes.size() <
          picture.pixelOffset + static_cast<size_t>(4 * picture.width * picture.height)) {
    return picture;  // the header only
  }
  for (int y = 0; y < picture.height; ++y) {
    // The rows are stored bottom first, so the top row y = 0 is the last one stored: with height
    // 149, y = 0 reads stored row 148.
    const size_t row =
        picture.pixelOffset + static_cast<size_t>(4 * picture.width * (picture.height - 1 - y));
    for (int x = 0; x < picture.width; ++x) {
      const size_t at = row + static_cast<size_t>(4 * x);
      // Each pixel is stored as blue, green, red, then a fourth byte, so the red value is at at +
      // 2.
      picture.pixels.push_back(RGB(static_cast<unsigned char>(bytes[at + 2]),
                                   static_cast<unsigned char>(bytes[at + 1]),
                                   static_cast<unsigned char>(bytes[at])));
    }
  }
  return picture;
}
