/*
 * Implements the edit buffer's changes: selection clamped to the text, limit-aware replacement
 * that keeps one snapshot for undo, and word-wise movement over spaces, tabs and line breaks.
 * After SetText, ReplaceSelection is the path that edits the text.
 */
#include "edit_buffer.h"

#include <algorithm>
#include <utility>

namespace user {
namespace {

bool IsSpace(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

}  // namespace

std::u16string_view EditBuffer::Selected() const {
  return std::u16string_view(text_).substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void EditBuffer::SetText(std::u16string_view text) {
  text_.assign(text);
  anchor_ = caret_ = 0;
  canUndo_ = false;
}

void EditBuffer::Select(size_t anchor, size_t caret) {
  anchor_ = std::min(anchor, text_.size());
  caret_ = std::min(caret, text_.size());
}

EditBuffer::Change EditBuffer::ReplaceSelection(std::u16string_view insert, bool undoable) {
  const size_t from = SelectionStart();
  const size_t to = SelectionEnd();
  // The limit counts the whole text after the change; with limit 10, length 8 and 3 selected, kept
  // is 5 and room is 5.
  const size_t kept = text_.size() - (to - from);
  const size_t room = limit_ > kept ? limit_ - kept : 0;
  Change change;
  if (insert.size() > room) {
    insert = insert.substr(0, room);
    change.truncated = true;
  }
  // With nothing to insert and nothing selected, the text and the undo snapshot stay untouched.
  if (insert.empty() && from == to) return change;
  if (undoable) {
    undoText_ = text_;
    undoAnchor_ = anchor_;
    undoCaret_ = caret_;
    canUndo_ = true;
  }
  text_.replace(from, to - from, insert);
  // The caret and anchor both end just after the inserted text, leaving no selection.
  anchor_ = caret_ = from + insert.size();
  change.changed = true;
  return change;
}

bool EditBuffer::Undo() {
  if (!canUndo_) return false;
  std::swap(text_, undoText_);
  std::swap(anchor_, undoAnchor_);
  std::swap(caret_, undoCaret_);
  return true;
}

size_t EditBuffer::WordLeft(size_t pos) const {
  pos = std::min(pos, text_.size());
  while (pos > 0 && IsSpace(text_[pos - 1])) --pos;
  while (pos > 0 && !IsSpace(text_[pos - 1])) --pos;
  return pos;
}

size_t EditBuffer::WordRight(size_t pos) const {
  pos = std::min(pos, text_.size());
  while (pos < text_.size() && !IsSpace(text_[pos])) ++pos;
  while (pos < text_.size() && IsSpace(text_[pos])) ++pos;
  return pos;
}

}  // namespace user
