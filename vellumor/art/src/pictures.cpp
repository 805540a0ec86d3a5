/*
 * Draws each of the setup program's pictures on a fresh canvas of fixed size. Every picture is
 * built back to front with Fill, since each call composites over what is already there. Strips of
 * button states lay their frames side by side in equal cells: four 39-pixel cells for the close
 * button and three 160-pixel cells for the wide buttons. PanelColour is shared by the background's
 * dark band and the check-box strip, so the opaque box bitmap matches the band it sits on.
 */
#include "pictures.h"

#include <cmath>

namespace art {
namespace {

constexpr double kPanelTop = 240;  // where the installer page starts in the main window
constexpr double kBandTop = 334;   // the dark band under the buttons: check boxes and the list
// The installer page's own flat colour: buttons first paint over it, so the light panel
// behind them is exactly this colour.
const Colour kPageColour = Rgb(0xF3EFEE);

const Colour kWhite = Rgb(0xFFFFFF);

// The "text to curve" mark of the logo: a wave with the nodes of a curve on it.
void DrawLogo(Canvas& canvas, double left, double top, double size) {
  // Draws a rounded square with a corner radius of 0.22 of its size, shaded top to bottom, then a
  // faint 1.2-px rim inside its edge.
  canvas.Fill(RoundedRect(left, top, left + size, top + size, size * 0.22),
              VerticalGradient(top, Rgb(0x2DD4BF), top + size, Rgb(0x0EA5E9)));
  canvas.Fill(RoundedFrame(left, top, left + size, top + size, size * 0.22, 1.2),
              Solid(Rgb(0xFFFFFF, 0.35)));
  std::vector<std::pair<double, double>> wave;
  // The 41 points trace one full sine period across the middle 64% of the square. Since y grows
  // down, the curve rises first, peaking at 0.35 of the size at t = 0.25.
  for (int i = 0; i <= 40; ++i) {
    const double t = i / 40.0;
    wave.emplace_back(left + size * (0.18 + 0.64 * t),
                      top + size * (0.55 - 0.2 * std::sin(t * 2 * M_PI)));
  }
  canvas.Fill(Stroke(wave, size * 0.07), Solid(kWhite));
  // Places nodes at both ends and at the peak and trough, using the wave's own formula so they sit
  // exactly on it.
  for (double t : {0.0, 0.25, 0.75, 1.0}) {
    const double x = left + size * (0.18 + 0.64 * t);
    const double y = top + size * (0.55 - 0.2 * std::sin(t * 2 * M_PI));
    const double half = size * 0.065;
    // Each node is a dark square 0.13 of the size wide, with a white 1.3-px frame drawn over its
    // edge.
    canvas.Fill(RoundedRect(x - half, y - half, x + half, y + half, 1), Solid(Rgb(0x0F3D7A)));
    canvas.Fill(RoundedFrame(x - half, y - half, x + half, y + half, 1, 1.3), Solid(kWhite));
  }
}

void DrawCheckMark(Canvas& canvas, double x, double y, double scale, double width,
                   const Colour& colour) {
  // A two-stroke tick scaled around (x, y): it runs down-right to the low corner, then makes a
  // longer rise to the upper right.
  canvas.Fill(Stroke({{x - 0.55 * scale, y + 0.02 * scale},
                      {x - 0.15 * scale, y + 0.4 * scale},
                      {x + 0.6 * scale, y - 0.42 * scale}},
                     width),
              Solid(colour));
}

}  // namespace

Colour PanelColour(double y) {
  // Runs from kBandTop to the canvas bottom at 400, and Mix clamps. So y = 352 gives t = 18/66 ≈
  // 0.27, and anything above the band gives the top colour.
  return Mix(Rgb(0x15305F), Rgb(0x0B1B3A), (y - kBandTop) / (400 - kBandTop));
}

Canvas Background(Lettering& text) {
  Canvas canvas(500, 400);
  // The header is everything above kPanelTop. Wrapping the ring circles in it keeps them from
  // spilling onto the page below.
  const Shape header = [](double, double y) { return y < kPanelTop; };
  canvas.Fill(header, VerticalGradient(0, Rgb(0x132A63), kPanelTop, Rgb(0x2456C2)));
  // Soft rings on the right of the header.
  const auto inHeader = [&](Shape shape) {
    return [shape, header](double x, double y) { return header(x, y) && shape(x, y); };
  };
  canvas.Fill(inHeader(Circle(440, 40, 150)), Solid(Rgb(0xFFFFFF, 0.05)));
  canvas.Fill(inHeader(Circle(500, 210, 110)), Solid(Rgb(0xFFFFFF, 0.05)));
  canvas.Fill(inHeader(Circle(330, 270, 80)), Solid(Rgb(0x5EEAD4, 0.07)));

  DrawLogo(canvas, 40, 64, 68);
  text.Draw(canvas, U"vellumor", 38, true, 126, 104, kWhite);
  text.Draw(canvas, U"ostrabel 文字转曲插件 · 安装程序", 17, false, 128, 134, Rgb(0xD6E4FF));
  text.Draw(canvas, U"适用于 CorelDRAW X4 至 2017，32 位与 64 位", 13, false, 128, 160,
            Rgb(0xA9C1F0));
  const std::u32string site = U"www.pandrel.example";
  // Right-aligned: moving the start left by the measured width makes the text end at x = 484.
  text.Draw(canvas, site, 12, false, 484 - text.Width(site, 12, false), 226, Rgb(0x9DB5E6));

  // The page band is painted after the header, then the 2-px accent line from 238 to 240 covers
  // the header's last rows.
  canvas.Fill([](double, double y) { return y >= kPanelTop && y < kBandTop; }, Solid(kPageColour));
  canvas.Fill(RoundedRect(0, kPanelTop - 2, 500, kPanelTop, 0), Solid(Rgb(0x2DD4BF)));
  const std::u32string hint = U"安装前请先关闭 CorelDRAW";
  // Also right-aligned, ending at x = 160.
  text.Draw(canvas, hint, 12, false, 160 - text.Width(hint, 12, false), 320, Rgb(0x8A8F99));
  // The band's paint reads PanelColour per pixel row, so it shades down to the bottom edge.
  canvas.Fill([](double, double y) { return y >= kBandTop; },
              [](double, double y) { return PanelColour(y); });
  // A fine outline keeps the borderless window apart from what lies behind it.
  canvas.Fill(RoundedFrame(0, 0, 500, 400, 0, 1), Solid(Rgb(0x0A1630)));
  return canvas;
}

Canvas CloseStrip() {
  Canvas canvas(156, 30);
  // One back per frame: transparent, red, darker red and faint white. Frame 0 blends with alpha 0
  // and so leaves its pixels transparent.
  const Colour backs[] = {Rgb(0, 0), Rgb(0xE81123, 0.92), Rgb(0xA80D1B, 0.95), Rgb(0xFFFFFF, 0.2)};
  for (int frame = 0; frame < 4; ++frame) {
    const double left = frame * 39.0;
    canvas.Fill(RoundedRect(left, 0, left + 39, 30, 0), Solid(backs[frame]));
    const double cx = left + 19.5;
    const double cy = 15;
    const Colour cross = Rgb(0xFFFFFF, frame == 3 ? 0.6 : 0.92);
    // Two crossing 1.6-px strokes run 5 px each way from the cell centre; the last frame's cross
    // is dimmer.
    canvas.Fill(Stroke({{cx - 5, cy - 5}, {cx + 5, cy + 5}}, 1.6), Solid(cross));
    canvas.Fill(Stroke({{cx + 5, cy - 5}, {cx - 5, cy + 5}}, 1.6), Solid(cross));
  }
  return canvas;
}

Canvas InstallStrip(Lettering& text) {
  Canvas canvas(480, 40);
  const Colour tops[] = {Rgb(0xFFA02E), Rgb(0xFFB75A), Rgb(0xE07A10)};
  const Colour bottoms[] = {Rgb(0xF06400), Rgb(0xFF7C14), Rgb(0xC45400)};
  for (int frame = 0; frame < 3; ++frame) {
    const double left = frame * 160.0;
    // The last frame sits 1 px lower as a pressed state, while the shadow stays put.
    const double sink = frame == 2 ? 1 : 0;
    // The shadow is drawn first, 3 px lower than the unsunk face, so it shows as a dark lip under
    // the button.
    canvas.Fill(RoundedRect(left + 3, 5, left + 157, 40, 17), Solid(Rgb(0x000000, 0.28)));
    // The gradient keeps its y range when the face sinks; because Mix clamps, the sunk face's
    // extra bottom row gets the flat bottom colour.
    canvas.Fill(RoundedRect(left + 3, 2 + sink, left + 157, 37 + sink, 17),
                VerticalGradient(2, tops[frame], 37, bottoms[frame]));
    canvas.Fill(RoundedFrame(left + 3, 2 + sink, left + 157, 37 + sink, 17, 1),
                Solid(Rgb(0xFFFFFF, frame == 1 ? 0.5 : 0.3)));
    // The label is centred on the cell's middle and lowered together with the face.
    text.DrawCentred(canvas, U"立即安装", 18, true, left + 80, 19.5 + sink, kWhite);
  }
  return canvas;
}

Canvas SmallFrames() {
  Canvas canvas(90, 30);
  const Colour tops[] = {Rgb(0x3D7BEA), Rgb(0x5B93F2), Rgb(0x2456C2)};
  const Colour bottoms[] = {Rgb(0x2A5FCF), Rgb(0x3F78E0), Rgb(0x1C469F)};
  for (int third = 0; third < 3; ++third) {
    // Three 30-px cells; the 0.5 inset keeps each rounded box inside its own cell.
    const double left = third * 30.0;
    canvas.Fill(RoundedRect(left + 0.5, 0.5, left + 29.5, 29.5, 4.5),
                VerticalGradient(0, tops[third], 30, bottoms[third]));
    canvas.Fill(RoundedFrame(left + 0.5, 0.5, left + 29.5, 29.5, 4.5, 1), Solid(Rgb(0x173A9C)));
  }
  return canvas;
}

Canvas OkFrames(Lettering& text) {
  Canvas canvas(480, 40);
  const Colour tops[] = {Rgb(0x4F8DF7), Rgb(0x72A6FA), Rgb(0x2459D6)};
  const Colour bottoms[] = {Rgb(0x2563EB), Rgb(0x3B7BF0), Rgb(0x1C44B0)};
  for (int third = 0; third < 3; ++third) {
    const double left = third * 160.0;
    canvas.Fill(RoundedRect(left + 0.5, 0.5, left + 159.5, 39.5, 4.5),
                VerticalGradient(0, tops[third], 40, bottoms[third]));
    canvas.Fill(RoundedFrame(left + 0.5, 0.5, left + 159.5, 39.5, 4.5, 1), Solid(Rgb(0x173A9C)));
    // The third frame's label drops 1 px, as a pressed state.
    text.DrawCentred(canvas, U"确定", 17, true, left + 80, 20 + (third == 2 ? 1 : 0), kWhite);
  }
  return canvas;
}

Canvas CheckStrip() {
  Canvas canvas(105, 15);
  // The boxes sit on the dark band at y = 347 to 362 of the main window.
  canvas.Fill(RoundedRect(0, 0, 105, 15, 0), Solid(PanelColour(352)));
  const Colour teal = Rgb(0x19B394);
  const Colour grey = Rgb(0x64748B);
  for (int frame = 0; frame < 7; ++frame) {
    const double left = frame * 15.0;
    // Each 15-px cell holds a 12-px box inset by 1.5 px, with an edge 1.2 px wide inside it.
    const Shape box = RoundedRect(left + 1.5, 1.5, left + 13.5, 13.5, 2.5);
    const Shape edge = RoundedFrame(left + 1.5, 1.5, left + 13.5, 13.5, 2.5, 1.2);
    // Frame order follows the cell index: on, off, on hovered, off hovered, pressed, on disabled,
    // off disabled. The last frame gets only a grey edge.
    switch (frame) {
      case 0:  // on
      case 2:  // on, pointer over it
        canvas.Fill(box, Solid(frame == 2 ? Rgb(0x34D3AE) : teal));
        DrawCheckMark(canvas, left + 7.5, 7.5, 4.6, 1.8, kWhite);
        break;
      case 1:  // off
      case 3:  // off, pointer over it
        // Off boxes are a faint white wash, brighter when hovered, so the band shows through.
        canvas.Fill(box, Solid(Rgb(0xFFFFFF, frame == 3 ? 0.18 : 0.06)));
        canvas.Fill(edge, Solid(Rgb(0xFFFFFF, frame == 3 ? 1.0 : 0.7)));
        break;
      case 4:  // pressed
        canvas.Fill(box, Solid(Rgb(0x0E7C66)));
        canvas.Fill(edge, Solid(Rgb(0xFFFFFF, 0.8)));
        break;
      case 5:  // on, disabled
        canvas.Fill(box, Solid(grey));
        DrawCheckMark(canvas, left + 7.5, 7.5, 4.6, 1.8, Rgb(0xCBD5E1));
        break;
      default:  // off, disabled
        canvas.Fill(edge, Solid(grey));
        break;
    }
  }
  return canvas;
}

Canvas ResultPicture(Lettering& text, Outcome outcome) {
  Canvas canvas(350, 200);
  // Only HostRunning counts as a warning; it takes the amber accent and an exclamation mark
  // instead of a tick.
  const bool success = outcome != Outcome::HostRunning;
  const Colour accent = success ? Rgb(0x16A34A) : Rgb(0xF59E0B);
  canvas.Fill(RoundedRect(0, 0, 350, 200, 0), Solid(kWhite));
  // A 5-px accent bar runs across the top.
  canvas.Fill(RoundedRect(0, 0, 350, 5, 0), Solid(accent));
  // The lower band holds the dialog's button. It has the dialog's own colour (COLOR_BTNFACE),
  // so that it runs on where a dialog font with taller letters makes the dialog taller.
  canvas.Fill(RoundedRect(0, 128, 350, 200, 0), Solid(Rgb(0xF0F0F0)));
  // A 1-px rule marks the top of the lower band.
  canvas.Fill(RoundedRect(0, 128, 350, 129, 0), Solid(Rgb(0xDDE3EC)));

  canvas.Fill(Circle(58, 66, 28), Solid(accent));
  if (success) {
    DrawCheckMark(canvas, 58, 66, 15, 5, kWhite);
  } else {
    // A bar from y 50 to 70 and a dot at 80 form the exclamation mark inside the circle.
    canvas.Fill(Stroke({{58, 50}, {58, 70}}, 5.5), Solid(kWhite));
    canvas.Fill(Circle(58, 80, 3.2), Solid(kWhite));
  }

  const Colour title = Rgb(0x1F2937);
  const Colour body = Rgb(0x4B5563);
  // Every outcome draws a title at baseline 60 and two body lines at 86 and 106. All start at x =
  // 104, right of the badge, which ends at x = 86.
  switch (outcome) {
    case Outcome::Installed:
      text.Draw(canvas, U"安装成功！", 22, true, 104, 60, title);
      text.Draw(canvas, U"ostrabel 已装入所选的 CorelDRAW 版本，", 13, false, 104, 86, body);
      text.Draw(canvas, U"重新启动 CorelDRAW 后即可使用。", 13, false, 104, 106, body);
      break;
    case Outcome::Uninstalled:
      text.Draw(canvas, U"卸载成功！", 22, true, 104, 60, title);
      text.Draw(canvas, U"ostrabel 已从所选的 CorelDRAW 版本", 13, false, 104, 86, body);
      text.Draw(canvas, U"中移除。", 13, false, 104, 106, body);
      break;
    case Outcome::HostRunning:
      text.Draw(canvas, U"CorelDRAW 正在运行", 20, true, 104, 60, title);
      text.Draw(canvas, U"请先关闭 CorelDRAW，", 13, false, 104, 86, body);
      text.Draw(canvas, U"再进行安装或卸载。", 13, false, 104, 106, body);
      break;
  }
  return canvas;
}

}  // namespace art
