/*
 * Keeps a profile file as its list of lines and answers lookups by scanning them. A section runs
 * from its "[name]" line to the next header, and a key is the text before the first '=' on a line
 * inside it. Parse splits the text into lines, the readers and editors locate lines through
 * FindSection and FindKey, and Text joins the lines again, so lines that no call edits come back
 * unchanged. Only the first matching section and the first matching key are ever used.
 */
#include "profile_document.h"

#include "text.h"

namespace kernel {
namespace {

// A CR also counts as a blank, for lines that keep a CR other than the one Parse drops.
std::u16string_view Trim(std::u16string_view text) {
  while (!text.empty() && (text.front() == u' ' || text.front() == u'\t' || text.front() == u'\r'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == u' ' || text.back() == u'\t' || text.back() == u'\r'))
    text.remove_suffix(1);
  return text;
}

// The section a "[name]" line opens, or nothing for another line.
std::optional<std::u16string_view> SectionOf(std::u16string_view line) {
  line = Trim(line);
  if (line.empty() || line[0] != u'[') return std::nullopt;
  line.remove_prefix(1);
  const std::size_t close = line.find(u']');
  // An unclosed header takes the rest of the line, so "[ Main " and "[ Main ]x" both give "Main".
  return Trim(close == std::u16string_view::npos ? line : line.substr(0, close));
}

// The key of a "key=value" line, or nothing.
std::optional<std::u16string_view> KeyOf(std::u16string_view line) {
  // Splits at the first '=', so a value may itself contain '='; a line with no '=', such as most
  // comments, is not a key.
  const std::size_t equals = line.find(u'=');
  if (equals == std::u16string_view::npos) return std::nullopt;
  return Trim(line.substr(0, equals));
}

}  // namespace

ProfileDocument ProfileDocument::Parse(std::u16string_view text) {
  ProfileDocument document;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(u'\n', start);
    if (end == std::u16string_view::npos) end = text.size();
    std::u16string_view line = text.substr(start, end - start);
    // Lines end at LF, with one CR dropped; a final LF adds no empty line, so "a\r\nb\r\n" gives
    // {"a", "b"}, which Text writes back unchanged.
    if (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
    document.lines_.emplace_back(line);
    start = end + 1;
  }
  return document;
}

std::u16string ProfileDocument::Text() const {
  std::u16string text;
  for (const auto& line : lines_) text += line + u"\r\n";
  return text;
}

std::optional<ProfileDocument::Range> ProfileDocument::FindSection(
    std::u16string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto name = SectionOf(lines_[i]);
    if (!name || !EqualsNoCase(*name, Trim(section))) continue;
    // The section runs to the next header or to the end of the file, including its blank and
    // comment lines.
    std::size_t end = i + 1;
    while (end < lines_.size() && !SectionOf(lines_[end])) ++end;
    return Range{i, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> ProfileDocument::FindKey(const Range& range,
                                                    std::u16string_view key) const {
  for (std::size_t i = range.header + 1; i < range.end; ++i) {
    const auto name = KeyOf(lines_[i]);
    if (name && EqualsNoCase(*name, Trim(key))) return i;
  }
  return std::nullopt;
}

std::optional<std::u16string> ProfileDocument::Value(std::u16string_view section,
                                                     std::u16string_view key) const {
  const auto range = FindSection(section);
  if (!range) return std::nullopt;
  const auto line = FindKey(*range, key);
  if (!line) return std::nullopt;
  const std::u16string_view text = lines_[*line];
  std::u16string_view value = Trim(text.substr(text.find(u'=') + 1));
  // Quotes are removed only when both ends carry the same kind: "'x'" gives x, but "\"x'" stays as
  // it is.
  if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::u16string(value);
}

std::vector<std::u16string> ProfileDocument::SectionNames() const {
  std::vector<std::u16string> names;
  for (const auto& line : lines_) {
    if (const auto name = SectionOf(line)) names.emplace_back(*name);
  }
  return names;
}

std::vector<std::u16string> ProfileDocument::KeyNames(std::u16string_view section) const {
  std::vector<std::u16string> names;
  const auto range = FindSection(section);
  if (!range) return names;
  for (std::size_t i = range->header + 1; i < range->end; ++i) {
    const auto name = KeyOf(lines_[i]);
    // A line such as "=x" has an empty key and is not listed.
    if (name && !name->empty()) names.emplace_back(*name);
  }
  return names;
}

void ProfileDocument::Set(std::u16string_view section, std::u16string_view key,
                          std::u16string_view value) {
  const std::u16string_view trimmedKey = Trim(key);
  const auto range = FindSection(section);
  if (!range) {
    lines_.push_back(u"[" + std::u16string(Trim(section)) + u"]");
    lines_.push_back(std::u16string(trimmedKey) + u"=" + std::u16string(value));
    return;
  }
  if (const auto line = FindKey(*range, key)) {
    const std::u16string existingKey(*KeyOf(lines_[*line]));
    // The key keeps its spelling in the file; only the value changes.
    lines_[*line] = existingKey + u"=" + std::u16string(value);
    return;
  }
  // Example: for the lines [S], a=1, a blank line, [T], the section's end is 3; the blank line at
  // 2 moves the new line up to 2, keeping the gap before [T].
  std::size_t at = range->end;
  while (at > range->header + 1 && Trim(lines_[at - 1]).empty()) --at;  // before the blank lines
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                std::u16string(trimmedKey) + u"=" + std::u16string(value));
}

void ProfileDocument::RemoveKey(std::u16string_view section, std::u16string_view key) {
  const auto range = FindSection(section);
  if (!range) return;
  if (const auto line = FindKey(*range, key))
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*line));
}

void ProfileDocument::RemoveSection(std::u16string_view section) {
  const auto range = FindSection(section);
  if (!range) return;
  // Removes the header and every line up to the next header, comments included.
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->header),
               lines_.begin() + static_cast<std::ptrdiff_t>(range->end));
}

}  // namespace kernel
