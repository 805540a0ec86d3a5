// The text of an edit control with its selection, its length limit and one step of undo,
// independent of any window. Positions are character indices into the text; the
// selection runs from an anchor (where it started) to the caret (where it grows).
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace user {

class EditBuffer {
 public:
  struct Change {
    bool changed = false;    // the text is different now
    bool truncated = false;  // the limit cut the insertion short
  };

  const std::u16string& Text() const { return text_; }
  size_t Length() const { return text_.size(); }
  size_t Anchor() const { return anchor_; }
  size_t Caret() const { return caret_; }
  size_t SelectionStart() const { return std::min(anchor_, caret_); }
  size_t SelectionEnd() const { return std::max(anchor_, caret_); }
  bool HasSelection() const { return anchor_ != caret_; }
  std::u16string_view Selected() const;

  // Replaces the whole text, whatever the limit (it binds the user, not the program); the
  // selection goes to the start and the undo step is forgotten.
  void SetText(std::u16string_view text);
  // Selects from `anchor` to `caret`, each cut to the text.
  void Select(size_t anchor, size_t caret);
  // Replaces the selection with as much of `insert` as the limit allows; the caret ends
  // after it. With `undoable`, the previous text can be brought back by Undo.
  Change ReplaceSelection(std::u16string_view insert, bool undoable = true);

  size_t Limit() const { return limit_; }
  // A smaller limit does not cut text already there.
  void SetLimit(size_t limit) { limit_ = limit; }

  bool CanUndo() const { return canUndo_; }
  // Swaps the text with the one before the last change (so a second Undo redoes it).
  bool Undo();
  void ForgetUndo() { canUndo_ = false; }

  // Where a word-wise move from `pos` lands: the start of the word before it, or the start
  // of the next word after it.
  size_t WordLeft(size_t pos) const;
  size_t WordRight(size_t pos) const;

 private:
  std::u16string text_;
  size_t anchor_ = 0;
  size_t caret_ = 0;
  size_t limit_ = 30000;
  std::u16string undoText_;
  size_t undoAnchor_ = 0;
  size_t undoCaret_ = 0;
  bool canUndo_ = false;
};

}  // namespace user
