// Text as curves: the glyph outlines of a text, laid out the way the host draws it, through
// FreeType from the WenQuanYi Zen Hei font, which holds Latin and CJK glyphs alike.
//
// Layout: one em is the font size in points; the first baseline lies 0.8 em below the top of
// the text's box and starts at its left edge; each further line (CR, LF or CR LF) lies 1.2 em
// lower. Glyphs advance by their own widths without kerning.
#pragma once

#include <optional>

#include "hostsim/model/path.h"
#include "hostsim/model/text.h"

namespace hostsim::geometry {

inline constexpr char kGlyphFontFile[] = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc";

// The first baseline's start for a text whose box is `box`.
model::Point FirstBaseline(const model::Rect& box, const model::TextData& text);

// One closed sub-path per glyph contour, in page coordinates (y upwards). Characters without
// a glyph in the font and blanks draw nothing. Throws model::HostError (E_FAIL) when the
// font file cannot be read.
model::Path TextOutline(const model::TextData& text, model::Point baseline);

// One em of the text in the internal unit (millimetres).
double EmOf(const model::TextData& text);
inline constexpr double kAscentInEm = 0.8;
inline constexpr double kLineStepInEm = 1.2;

}  // namespace hostsim::geometry
