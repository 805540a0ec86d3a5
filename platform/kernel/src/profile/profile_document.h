// The text of a private-profile (.ini) file, read and changed line by line so that what
// the calls do not touch (comments, blank lines, order) stays as it was. Section and key
// names match without regard to case and surrounding blanks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kernel {

class ProfileDocument {
 public:
  static ProfileDocument Parse(std::u16string_view text);
  // The lines joined with CR LF, as Windows writes them.
  std::u16string Text() const;

  // A key's value: blanks around it removed, and one pair of enclosing quotes.
  std::optional<std::u16string> Value(std::u16string_view section, std::u16string_view key) const;
  std::vector<std::u16string> SectionNames() const;
  std::vector<std::u16string> KeyNames(std::u16string_view section) const;

  // Replaces the key's line, or adds the key at the end of its section, or the section
  // at the end of the file.
  void Set(std::u16string_view section, std::u16string_view key, std::u16string_view value);
  void RemoveKey(std::u16string_view section, std::u16string_view key);
  void RemoveSection(std::u16string_view section);

 private:
  struct Range {
    std::size_t header;  // the line of "[section]"
    std::size_t end;     // one past the section's last line
  };
  std::optional<Range> FindSection(std::u16string_view section) const;
  std::optional<std::size_t> FindKey(const Range& range, std::u16string_view key) const;

  std::vector<std::u16string> lines_;
};

}  // namespace kernel
