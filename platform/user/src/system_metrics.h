// The fixed metrics of this desktop's look (a classic Windows theme at 96 dpi).
#pragma once

namespace user::metrics {

constexpr int kBorder = 1;
constexpr int kDialogFrame = 3;
constexpr int kSizingFrame = 4;
constexpr int kEdge = 2;
constexpr int kCaption = 22;
constexpr int kSmallCaption = 18;
constexpr int kMenu = 20;
constexpr int kScrollBar = 17;
constexpr int kCaptionButton = 22;  // width of a caption button
constexpr int kDoubleClickWidth = 4;
constexpr int kDoubleClickHeight = 4;
constexpr int kDoubleClickTime = 500;
constexpr int kHoverWidth = 4;
constexpr int kHoverHeight = 4;
constexpr int kHoverTime = 400;
constexpr int kMinTrackWidth = 132;
constexpr int kMinTrackHeight = 38;
constexpr int kTaskbarHeight = 40;  // the work area ends above it

}  // namespace user::metrics
