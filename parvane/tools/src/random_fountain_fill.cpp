// RandomFountainFill: every selected shape that can be filled (a selected group counts for its
// direct members) gets a random fountain: colours, type, angle, centre offset, midpoint and
// intermediate stops, some fixed by the page's options. Failures are met at three levels: a
// shape whose fountain cannot be made is reported and passed over, a group whose members
// fail is reported and left, anything else ends the tool.
#include <algorithm>
#include <cmath>

#include "host_codes.h"
#include "random_colours.h"
#include "tool_frame.h"
#include "tool_random.h"

namespace {

constexpr char16_t kFountainFailed[] = u"未知错误在[随机渐变RAND]中";
constexpr char16_t kToolFailed[] = u"未知错误在[随机渐变]中";
// The page's range of colour counts. Each colour is a stop on every shape, so a count from
// elsewhere is held to it: a million would keep the host busy for hours.
constexpr double kFewestColours = 2;
constexpr double kMostColours = 20;

// A count cut to a whole number; not a number counts as the fewest.
int ColourCount(double count) {
  if (std::isnan(count)) return static_cast<int>(kFewestColours);
  return static_cast<int>(std::clamp(count, kFewestColours, kMostColours));
}

struct FountainOptions {
  bool cmyk;
  bool fixedCentre;
  bool limitAngle;
  bool limitColours;
  double angle;
  double colourCount;
  int fountainType;
  bool evenlyDistributed;
};

class RandomFountains {
 public:
  RandomFountains(HostApplication& app, const CToolFrame& frame, const FountainOptions& options)
      : app_(app), frame_(frame), options_(options) {}

  void Fill(HostShapeRange& selection) const {
    HostShapesPtr shapes = selection.GetShapes();
    for (LONG i = 1; i <= shapes->GetCount(); ++i) {
      HostShapePtr shape = shapes->GetItem(i);
      if (shape->GetType() == kGroupShape) {
        Members(*shape->GetShapes()->GetAll());
      } else if (shape->GetCanHaveFill()) {
        Shape(*shape);
      }
    }
  }

 private:
  HostColourPtr Colour() const {
    return options_.cmyk ? RandomCmykColour(app_) : RandomRgbColour(app_);
  }

  // RandomFountainFillMembers: a member group is offered the fill as one shape.
  void Members(HostShapeRange& members) const {
    try {
      HostShapesPtr shapes = members.GetShapes();
      for (LONG i = 1; i <= shapes->GetCount(); ++i) {
        HostShapePtr member = shapes->GetItem(i);
        if (member->GetCanHaveFill()) Shape(*member);
      }
    } catch (const _com_error& error) {
      frame_.ReportHostError(error);
    } catch (...) {
      frame_.ReportFailure(kToolFailed);
    }
  }

  // RandomFountainFillShape: the fountain, then its stops.
  void Shape(HostShape& shape) const {
    int colours = 0;
    try {
      colours = ApplyFountain(shape);
    } catch (...) {
      frame_.ReportFailure(kFountainFailed);
      return;
    }
    AddStops(shape, colours);
  }

  // Draws and applies the fountain; gives the number of its colours.
  int ApplyFountain(HostShape& shape) const {
    const int colours = options_.limitColours ? ColourCount(options_.colourCount) : Draw(18) + 3;
    const LONG type = options_.fountainType != 0 ? options_.fountainType : Draw(4) + 1;
    LONG offsetX = 0, offsetY = 0;
    if (!options_.fixedCentre) {
      offsetX = Draw(86) + 5;
      offsetY = Draw(86) + 5;
    }
    const double angle = options_.limitAngle ? options_.angle : Draw(361);
    HostColourPtr start = Colour();
    HostColourPtr end = Colour();
    const LONG midpoint = Draw(100) + 1;
    shape.GetFill()->ApplyFountainFill(start, end, type, angle, kFountainSteps, kFountainEdgePad,
                                       midpoint, kFountainBlend, offsetX, offsetY);
    return colours;
  }

  void AddStops(HostShape& shape, int colours) const {
    HostColourStopsPtr stops = shape.GetFill()->GetFountain()->GetColourStops();
    for (int k = 1; k <= colours - 2; ++k) {
      const LONG position = options_.evenlyDistributed ? 100 * k / (colours - 1) : Draw(98) + 2;
      stops->AddStop(Colour(), position);
    }
  }

  HostApplication& app_;
  const CToolFrame& frame_;
  const FountainOptions& options_;
};

}  // namespace

void CVGAppPlugin::RandomFountainFill(bool cmyk, bool fixedCentre, bool limitAngle,
                                      bool limitColours, double angle, double colourCount,
                                      int fountainType, bool evenlyDistributed) {
  const FountainOptions options{cmyk,  fixedCentre, limitAngle,   limitColours,
                                angle, colourCount, fountainType, evenlyDistributed};
  const CToolFrame frame(*this, kToolFailed);
  frame.Run([&] {
    SeedWithTime();
    if (!frame.CheckDocument() || !frame.CheckSelection()) return;
    HostShapeRangePtr selection = m_pApp->GetSelectionRange();
    HostShapeRangePtr selectedBefore = m_pApp->CreateShapeRange();
    selectedBefore->AddRange(selection);
    frame.Bracketed(u"随机渐变", [&] {
      RandomFountains(*m_pApp, frame, options).Fill(*selection);
      selectedBefore->Select();
    });
  });
}
