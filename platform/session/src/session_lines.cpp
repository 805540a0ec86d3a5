/*
 * Splits a script into numbered lines, and each line into an action, its positional words with a
 * flag for whether each was quoted, and its name=value options. The first line it cannot read
 * throws a SessionError that carries the line's number. ReadSessionLines cuts the text at newlines
 * and drops a trailing carriage return and leading blanks. It skips empty lines and lines whose
 * first character is '#', and passes the rest to MakeLine.
 */
#include <desktop/session.h>
#include <script_line/tokens.h>

namespace desktop {
namespace {

SessionLine MakeLine(int number, std::string_view raw) {
  const std::optional<std::vector<script_line::Token>> words = script_line::Tokenize(raw);
  if (!words) throw SessionError(number, "a quoted text is not closed");
  const std::vector<script_line::Token>& tokens = *words;
  // The caller passes only text that starts with a non-blank character, so a first token is read
  // here. A quoted first token is refused, so the action is always a bare word.
  if (tokens[0].quoted)
    throw SessionError(number, "a line starts with an action, not a quoted text");
  SessionLine line;
  line.number = number;
  line.text = std::string(raw);
  line.action = tokens[0].text;
  for (size_t i = 1; i < tokens.size(); ++i) {
    const std::string& text = tokens[i].text;
    const size_t equals = text.find('=');
    // name=value, where the value may be quoted: window="二维码"
    if (!tokens[i].quoted && equals != std::string::npos && equals > 0) {
      line.options[text.substr(0, equals)] = text.substr(equals + 1);
    } else {
      line.words.push_back(text);
      line.quoted.push_back(tokens[i].quoted);
    }
  }
  return line;
}

}  // namespace

SessionError::SessionError(int line, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}

std::vector<SessionLine> ReadSessionLines(std::string_view script) {
  std::vector<SessionLine> lines;
  int number = 0;
  size_t start = 0;
  // The test uses <= so that a last line without a newline is still read. Once no newline is left,
  // start jumps to size()+1, which ends the loop.
  while (start <= script.size()) {
    const size_t end = script.find('\n', start);
    std::string_view raw =
        script.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    start = end == std::string_view::npos ? script.size() + 1 : end + 1;
    // Every physical line is counted, blank and comment lines included, so errors name the line as
    // it stands in the file.
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    const size_t first = raw.find_first_not_of(" \t");
    if (first == std::string_view::npos || raw[first] == '#') continue;
    lines.push_back(MakeLine(number, raw.substr(first)));
  }
  return lines;
}

}  // namespace desktop
