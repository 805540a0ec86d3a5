/*
 * Reads and writes a line-based file of toolbars. It holds a "workspace 1" header, then bar lines
 * with a quoted name and visible or hidden, and button lines that belong to the bar before them.
 * ParseWorkspace splits the text into lines and tokenizes each one. It then checks the keywords in
 * order and throws WorkspaceSyntaxError with the 1-based line number. FormatWorkspace writes the
 * same syntax, escaping through Quote with the escapes that Tokenize accepts.
 */
#include "hostsim/model/workspace_file.h"

#include <set>

#include "hostsim/model/utf.h"

namespace hostsim::model {

namespace {

// One line split into words and quoted texts.
struct Token {
  // Lets the parser tell the quoted word "1" from the bare word 1.
  bool quoted = false;
  std::string text;
};

// Spaces and tabs separate tokens. A bare word also ends at a double quote, so a"b" gives the bare
// word a followed by the quoted text b.
std::vector<Token> Tokenize(std::string_view line, int number) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t') {
      ++i;
    } else if (c == '"') {
      Token t{true, {}};
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '\\') {
          if (i + 1 >= line.size() || (line[i + 1] != '"' && line[i + 1] != '\\')) {
            throw WorkspaceSyntaxError(number, "unknown escape in a quoted text");
          }
          // Keeps the escaped character without its backslash.
          t.text += line[i + 1];
          i += 2;
        } else if (line[i] == '"') {
          ++i;
          closed = true;
          break;
        } else {
          t.text += line[i++];
        }
      }
      if (!closed) throw WorkspaceSyntaxError(number, "a quoted text is not closed");
      tokens.push_back(std::move(t));
    } else {
      Token t;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '"')
        t.text += line[i++];
      tokens.push_back(std::move(t));
    }
  }
  return tokens;
}

// Requires a quoted token that is valid UTF-8 and not empty.
std::u16string QuotedText(const Token& token, int number, const char* what) {
  if (!token.quoted)
    throw WorkspaceSyntaxError(number, std::string(what) + " must stand in double quotes");
  auto text = FromUtf8(token.text);
  if (!text) throw WorkspaceSyntaxError(number, std::string(what) + " is not valid UTF-8");
  if (text->empty()) throw WorkspaceSyntaxError(number, std::string(what) + " is empty");
  return *text;
}

// Escapes the same two characters that Tokenize unescapes.
std::string Quote(const std::u16string& text) {
  std::string out = "\"";
  for (char c : ToUtf8(text)) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

WorkspaceSyntaxError::WorkspaceSyntaxError(int line, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}

Workspace ParseWorkspace(std::string_view text) {
  // Skips a leading UTF-8 byte order mark.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  Workspace workspace;
  bool headerSeen = false;
  std::set<std::u16string> names;
  std::vector<std::string_view> lines;
  // Splits on LF. Text ending in a newline gives an empty last line, which the blank-line test
  // skips.
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int number = static_cast<int>(i + 1);
    std::string_view line = lines[i];
    // Drops a CR so files with CRLF endings parse the same.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t first = line.find_first_not_of(" \t");
    // Blank lines and lines whose first non-blank character is # are skipped, but they still count
    // toward line numbers.
    if (first == std::string_view::npos || line[first] == '#') continue;
    const auto tokens = Tokenize(line, number);
    // A line with a non-blank character always gives at least one token, so tokens[0] exists here.
    const Token& keyword = tokens[0];
    if (keyword.quoted) throw WorkspaceSyntaxError(number, "a line must start with a keyword");
    // The first meaningful line must be exactly the bare words workspace and 1.
    if (!headerSeen) {
      if (keyword.text != "workspace" || tokens.size() != 2 || tokens[1].quoted ||
          tokens[1].text != "1") {
        throw WorkspaceSyntaxError(number, "the file must start with \"workspace 1\"");
      }
      headerSeen = true;
    } else if (keyword.text == "bar") {
      if (tokens.size() != 3)
        throw WorkspaceSyntaxError(number, "bar takes a name and visible or hidden");
      WorkspaceBar bar;
      bar.name = QuotedText(tokens[1], number, "the bar name");
      if (tokens[2].quoted || (tokens[2].text != "visible" && tokens[2].text != "hidden")) {
        throw WorkspaceSyntaxError(number, "a bar is visible or hidden");
      }
      bar.visible = tokens[2].text == "visible";
      // Bar names must be unique; a second use of a name is rejected.
      if (!names.insert(bar.name).second)
        throw WorkspaceSyntaxError(number, "the bar is named twice");
      workspace.bars.push_back(std::move(bar));
    } else if (keyword.text == "button") {
      // A button joins the most recent bar.
      if (workspace.bars.empty()) throw WorkspaceSyntaxError(number, "a button must follow a bar");
      if (tokens.size() != 3)
        throw WorkspaceSyntaxError(number, "button takes a caption and a command id");
      workspace.bars.back().buttons.push_back({QuotedText(tokens[1], number, "the caption"),
                                               QuotedText(tokens[2], number, "the command id")});
    } else {
      throw WorkspaceSyntaxError(number, "unknown keyword \"" + keyword.text + "\"");
    }
  }
  // A file with no header reports the last line number, which is at least 1.
  if (!headerSeen)
    throw WorkspaceSyntaxError(static_cast<int>(lines.size()),
                               "the file must start with \"workspace 1\"");
  return workspace;
}

std::string FormatWorkspace(const Workspace& workspace) {
  std::string out = "workspace 1\n";
  for (const auto& bar : workspace.bars) {
    out += "bar " + Quote(bar.name) + (bar.visible ? " visible\n" : " hidden\n");
    for (const auto& button : bar.buttons) {
      out += "button " + Quote(button.caption) + " " + Quote(button.commandId) + "\n";
    }
  }
  return out;
}

}  // namespace hostsim::model
