// PixelArtFromPicture: the picture c:\pandrel\bmp\cap1.bmp drawn as a mosaic of 1 mm squares,
// one for every third pixel of every third row, the first at (0, 0) to (1, -1), rows running
// downwards.
#include <afx.h>

#include <cstdio>
#include <vector>

#include "bitmap_file.h"
#include "tool_frame.h"

namespace {

constexpr char kPicturePath[] = "c:\\pandrel\\bmp\\cap1.bmp";
constexpr LONG kNoOutline = 0;

using PixelRows = std::vector<std::vector<HostColourPtr>>;

// ReadPixelRows: the samples as host colours; none, after a message, when the picture cannot
// be read.
PixelRows ReadPixelRows(CVGAppPlugin& plugin) {
  PictureHeader header;
  std::vector<std::uint8_t> pixels;
  std::FILE* file = std::fopen(kPicturePath, "rb");
  if (file == nullptr || !ReadBitmapFile(header, pixels, file)) {
    MessageBoxW(nullptr, CString(u"找不到截图文件") + CString(kPicturePath), u"pandrel提示:",
                MB_OK);
    return {};
  }
  PixelRows rows;
  for (const std::vector<PixelSample>& samples : SamplePixels(header, pixels)) {
    std::vector<HostColourPtr>& row = rows.emplace_back();
    for (const PixelSample& rgb : samples)
      row.push_back(plugin.m_pApp->CreateRgbColour(rgb[0], rgb[1], rgb[2]));
  }
  return rows;
}

}  // namespace

void CVGAppPlugin::PixelArtFromPicture() {
  const CToolFrame frame(*this, u"未知错误在[截图画框]中");
  frame.Run([&] {
    PixelRows rows;  // the colours go after the bracket
    frame.Bracketed(u"截图画框", [&] {
      rows = ReadPixelRows(*this);
      for (std::size_t i = 0; i < rows.size(); ++i) {
        const double top = -static_cast<double>(i);
        for (std::size_t j = 0; j < rows[i].size(); ++j) {
          const double left = static_cast<double>(j);
          HostShapePtr square =
              m_pApp->GetActiveLayer()->CreateRectangle(left, top, left + 1, top - 1, 0, 0, 0, 0);
          square->GetOutline()->SetType(kNoOutline);
          square->GetFill()->ApplyUniformFill(rows[i][j]);
        }
      }
    });
  });
}
