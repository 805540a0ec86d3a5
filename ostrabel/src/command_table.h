// The plug-in's three commands: what is registered for each, the button that runs it and its
// picture.
#pragma once

#include <array>

#include "texts.h"

namespace ostrabel {

struct CommandEntry {
  const WCHAR* id;
  const WCHAR* name;     // second text to AddCommand
  const WCHAR* tooltip;  // third text to AddCommand
  const char* caption;   // the caption of its button
  const char* bitmap;    // picture for host versions below 18
  const char* icon;      // picture from version 18 on
};

inline constexpr CommandEntry kToTextEntry{kCommandToText,        u"还原文字",
                                           u"文字还原",           kCaptionToText,
                                           "c:\\pandrel\\y1.bmp", "c:\\pandrel\\y1.ico"};
inline constexpr CommandEntry kToCurvesEntry{kCommandToCurves,      u"文字转曲",
                                             u"文字转曲",           kCaptionToCurves,
                                             "c:\\pandrel\\y3.bmp", "c:\\pandrel\\y3.ico"};
inline constexpr CommandEntry kDeleteCurvesEntry{kCommandDeleteCurves,  u"删除旧曲线",
                                                 u"删除旧曲线",         kCaptionDeleteCurves,
                                                 "c:\\pandrel\\y2.bmp", "c:\\pandrel\\y2.ico"};

// The order in which the commands are registered.
inline constexpr std::array<CommandEntry, 3> kRegistrationOrder{kToTextEntry, kToCurvesEntry,
                                                                kDeleteCurvesEntry};
// The order in which buttons are looked for, added and given pictures.
inline constexpr std::array<CommandEntry, 3> kButtonOrder{kToCurvesEntry, kToTextEntry,
                                                          kDeleteCurvesEntry};

}  // namespace ostrabel
