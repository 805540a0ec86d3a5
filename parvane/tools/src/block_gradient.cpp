// The block-colour gradient: a row or a column of selected colour blocks becomes one
// fountain-filled rectangle that runs through their colours in their order, each block
// giving its colour a stop at its distance from the first. On the way the blocks are aligned
// to the first one.
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "host_codes.h"
#include "tool_frame.h"
#include "tool_random.h"

namespace {

constexpr LONG kAlignLeft = 1;
constexpr LONG kAlignTop = 4;
constexpr LONG kByBoundingBoxes = 2;
constexpr double kMargin = 5;  // millimetres, between the blocks' edge and the rectangle
constexpr LONG kMiddle = 50;
// A span within this share of the coordinates is their rounding, not a distance: blocks
// centred at 72.39 and 72.38999999999999 mm lie on one line.
constexpr double kSpanNoise = 1e-9;

// The samples in their order: each block's fountain position (0 to 100) and uniform colour.
struct ColourSamples {
  std::vector<LONG> positions;
  std::vector<HostColourPtr> colours;
};

// A block's stop position: its distance as a share of the span, in hundredths, cut towards
// zero. Blocks all on one line leave no span to measure along: they share the middle. A
// position outside 0 to 100 stays as it is; only one beyond LONG is held at its end.
LONG StopPosition(double distance, double span, double first, double last) {
  const double scale = std::max({1.0, std::fabs(first), std::fabs(last)});
  if (!(std::fabs(span) > kSpanNoise * scale)) return kMiddle;
  const double position = std::trunc(distance / span * 100);
  if (std::isnan(position)) return kMiddle;
  using Limits = std::numeric_limits<LONG>;
  return static_cast<LONG>(
      std::clamp(position, static_cast<double>(Limits::min()), static_cast<double>(Limits::max())));
}

struct SampleRecord {
  double x = 0;
  double y = 0;
  HostShapePtr shape;
  int rank = -1;
};

// SampleColumnColours (`row` false) and SampleRowColours (`row` true).
ColourSamples SampleColours(HostApplication& app, bool row) {
  app.GetActiveDocument()->SetAnchorPoint(kAnchorTopLeft);
  const LONG count = app.GetSelection()->GetShapes()->GetCount();
  HostShapeRangePtr selectedBefore = app.GetSelection()->GetShapes()->GetAll();
  HostShapeRangePtr ordered = app.CreateShapeRange();
  std::vector<SampleRecord> records;
  for (LONG i = 1; i <= count; ++i) {
    SampleRecord record;
    record.shape = app.GetSelection()->GetShapes()->GetItem(i);
    record.shape->GetPosition(&record.x, &record.y);
    records.push_back(record);
  }
  // A column from the top down, a row from the left; the earliest record wins a tie. The
  // shape taken first is the one the others are aligned to.
  HostShapePtr reference;
  for (int k = 0; k < static_cast<int>(records.size()); ++k) {
    SampleRecord* next = nullptr;
    for (SampleRecord& record : records) {
      if (record.rank != -1) continue;
      if (next == nullptr || (row ? record.x < next->x : record.y > next->y)) next = &record;
    }
    next->rank = k;
    ordered->Add(next->shape);
    if (k == 0) reference = next->shape;
  }

  app.GetActiveDocument()->SetAnchorPoint(kAnchorCentre);
  const auto coordinate = [row](HostShape& shape) {
    return row ? shape.GetPositionX() : shape.GetPositionY();
  };
  const double first = coordinate(*ordered->GetFirstShape());
  const double last = coordinate(*ordered->GetLastShape());
  const double span = row ? last - first : first - last;

  ColourSamples samples;
  for (LONG k = 1; k <= ordered->GetCount(); ++k) {
    HostShapePtr shape = ordered->GetShapes()->GetItem(k);
    samples.colours.push_back(shape->GetFill()->GetUniformColour());
    if (k == 1) {
      samples.positions.push_back(1);
    } else {
      const double at = coordinate(*shape);
      double distance = row ? at - first : first - at;
      if (distance == 0) distance = 1;
      samples.positions.push_back(StopPosition(distance, span, first, last));
    }
    if (shape->GetId() != reference->GetId())
      shape->AlignToShape(row ? kAlignTop : kAlignLeft, reference, kByBoundingBoxes);
  }
  selectedBefore->Select();
  return samples;
}

// Steps that leave the rectangle without its fountain end the tool with their own words.
struct FountainNotMade : std::runtime_error {
  FountainNotMade() : std::runtime_error("the fountain could not be made") {}
};

void FillBlockGradient(HostShape& rectangle, bool fixedCentre, int fountainType,
                       ColourSamples samples, bool column) {
  if (samples.colours.empty()) throw FountainNotMade();
  try {
    Draw(1);  // one value is drawn and left unused
    const LONG type = fountainType != 0 ? fountainType : Draw(4) + 1;
    LONG offsetX = 0, offsetY = 0;
    if (!fixedCentre) {
      offsetY = Draw(86) + 5;
      offsetX = Draw(86) + 5;
    }
    const double angle = column ? -90 : 0;
    HostFillPtr fill = rectangle.GetFill();
    const LONG midpoint = Draw(100) + 1;
    fill->ApplyFountainFill(samples.colours.front(), samples.colours.back(), type, angle,
                            kFountainSteps, kFountainEdgePad, midpoint, kFountainBlend, offsetX,
                            offsetY);
  } catch (...) {
    throw FountainNotMade();
  }
  HostColourStopsPtr stops = rectangle.GetFill()->GetFountain()->GetColourStops();
  for (std::size_t i = 1; i + 1 < samples.colours.size(); ++i)
    stops->AddStop(samples.colours[i], samples.positions[i]);
}

}  // namespace

void CVGAppPlugin::BlockColourGradient(const std::function<BlockGradientChoice()>& readPage) {
  // Failures that are not the host's, the fountain's above all, have these words.
  const CToolFrame frame(*this, u"未知错误在[随机渐变RAND]中");
  frame.Run([&] {
    if (!frame.CheckDocument() || !frame.CheckSelection()) return;
    frame.Bracketed(u"kqm", [&] {
      HostShapeRangePtr selection = m_pApp->GetSelectionRange();
      const double width = selection->GetWidth();
      const double height = selection->GetHeight();
      const bool column = !(width > height);  // a square selection is a column
      ColourSamples samples = SampleColours(*m_pApp, !column);
      const BlockGradientChoice choice = readPage();
      // Over the blocks as they lie now, after the alignment.
      HostLayerPtr layer = m_pApp->GetActiveLayer();
      const double left = selection->GetLeft();
      const double top = selection->GetTop();
      const double right = selection->GetRight();
      const double bottom = selection->GetBottom();
      HostShapePtr rectangle = layer->CreateRectangle(left, top, right, bottom, 0, 0, 0, 0);
      if (column) {
        const double x = selection->GetLeft() + kMargin;
        rectangle->SetPositionByAnchor(kAnchorTopLeft, x, selection->GetTop());
      } else {
        const double x = selection->GetLeft();
        rectangle->SetPositionByAnchor(kAnchorTopLeft, x, selection->GetBottom() - kMargin);
      }
      FillBlockGradient(*rectangle, choice.fixedCentre, choice.fountainType, std::move(samples),
                        column);
    });
  });
}
