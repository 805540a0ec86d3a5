// The fixed texts of the plug-in. Texts shown by the host or handed to it are 8-bit in the
// system ANSI code page (GBK) and converted where they are used; command ids and the texts
// given to AddCommand are UTF-16.
#pragma once

#include <windef.h>

namespace ostrabel {

// Command ids.
inline constexpr const WCHAR* kCommandToCurves = u"kqm_tocurse";
inline constexpr const WCHAR* kCommandToText = u"kqm_totext";
inline constexpr const WCHAR* kCommandDeleteCurves = u"kqm_delcurve";

// Button captions, as the buttons on a bar read them.
inline constexpr const char* kCaptionToCurves = "\xCE\xC4\xD7\xD6\xD7\xAA\xC7\xFA";  // 文字转曲
inline constexpr const char* kCaptionToText = "\xCE\xC4\xD7\xD6\xBB\xB9\xD4\xAD";    // 文字还原
inline constexpr const char* kCaptionDeleteCurves =
    "\xC9\xBE\xB3\xFD\xBE\xC9\xC7\xFA\xCF\xDF";  // 删除旧曲线

// Undo-group names of the three commands; deleting is named apart from its caption.
inline constexpr const char* kUndoToCurves = "\xCE\xC4\xD7\xD6\xD7\xAA\xC7\xFA";  // 文字转曲
inline constexpr const char* kUndoToText = "\xBB\xB9\xD4\xAD\xCE\xC4\xD7\xD6";    // 还原文字
inline constexpr const char* kUndoDeleteCurves = "\xC9\xBE\xB3\xFD\xC7\xFA\xCF\xDF";  // 删除曲线

// Command bars: the host's own one (versions below 18) and ours (18 and later).
inline constexpr const char* kHostBarName = "Standard";
inline constexpr const char* kOwnBarName = "vellumor1";
inline constexpr const char* kButtonCategory = "ab489730-8791-45d2-a825-b78bbe0d6a5d";
inline constexpr const char* kWorkspacePath = "c:\\pandrel\\x8zq.cdws";
// The major version from which the plug-in has its own bar.
inline constexpr LONG kOwnBarVersion = 18;

// The count message after converting: the count, then this (it starts with a blank).
inline constexpr const char* kConvertedSuffix =
    "\x20\xB8\xF6\xCE\xC4\xB1\xBE\xD7\xAA\xC7\xFA";  // " 个文本转曲"
inline constexpr const char* kMessageCaption = "http://www.pandrel.example/";

// Object data of a curve made from a text, and the document fields behind it.
inline constexpr const char* kFieldFont = "Font";
inline constexpr const char* kFieldSize = "Size";
inline constexpr const char* kFieldText = "Text";
inline constexpr const char* kFieldTextType = "TextType";
// Put before the text in "Text", so that an empty text still leaves a non-empty value.
inline constexpr const char* kTextPrefix = "ostrabel_";

}  // namespace ostrabel
