/*
 * Parses scenario text into ScenarioLines and rejects any line whose action, words, numbers or
 * options do not fit. ParseScenario splits the text into lines and skips blank lines and '#'
 * comments. It tokenizes each remaining line with script_line::Tokenize and separates name=value
 * options from plain words. CheckForm then matches the words against the action's form string in
 * Actions(). Finally CheckWords applies the rules a form cannot express. Each error carries the
 * 1-based line number, which also counts the skipped lines.
 */
#include <script_line/tokens.h>

#include <set>

#include "hostsim/runner/scenario.h"
#include "scenario_numbers.h"

namespace hostsim::runner {

namespace {

// The form of each action's words: c a coordinate (or length, angle, size), i a whole
// number, t any word or text, * the last kind repeated, ? what follows is optional; and the
// options it takes.
struct ActionForm {
  // Letters from the code list above, read left to right. For example, "cct*" means two
  // coordinates and then at least one text word.
  const char* form;
  std::set<std::string> options;
};

// A function-local static, so the table is built once, on the first call.
const std::map<std::string, ActionForm>& Actions() {
  static const std::map<std::string, ActionForm> table = {
      {"host", {"", {"version", "major", "language", "folder"}}},
      {"plugin", {"t", {}}},
      {"put", {"tt", {}}},
      {"document", {"t", {}}},
      {"page", {"t", {}}},
      {"unit", {"i", {}}},
      {"anchor", {"i", {}}},
      {"rectangle", {"cccc", {}}},
      {"ellipse", {"cccc", {}}},
      {"dimension", {"cccc", {}}},
      {"text", {"cct*", {"font", "size"}}},
      {"paragraph", {"cccct*", {"font", "size"}}},
      {"guideline", {"ccc", {}}},
      {"select", {"t*", {}}},
      {"group", {"", {}}},
      {"shift", {"cc", {}}},
      {"fill", {"t?i*", {}}},
      {"command", {"t", {}}},
      {"state", {"t", {}}},
      {"event", {"i?t*", {}}},
      {"workspace", {"t", {}}},
      {"begin", {"t", {}}},
      {"end", {"", {}}},
      {"undo", {"", {}}},
      {"json", {"t", {}}},
      {"svg", {"t?i", {}}},
      {"log", {"t", {}}},
      {"screenshot", {"t", {}}},
      {"expect", {"tt", {}}},
  };
  return table;
}

// The converted value is thrown away; only the exception matters. A 't' word is never checked.
void CheckWord(char kind, const std::string& word, int line) {
  if (kind == 'c') Coordinate(word, line);
  if (kind == 'i') WholeNumber(word, line);
}

// Walks the form letters and the words together. For "fill rgb 1 2 3" with form "t?i*", 't' takes
// "rgb", '?' makes the rest optional, 'i' takes "1", and '*' checks "2" and "3" as whole numbers.
// For "fill none", 'i' finds no word and the loop stops because '?' came before it.
void CheckForm(const ScenarioLine& line, const ActionForm& spec) {
  const std::string form = spec.form;
  std::size_t word = 0;
  bool optional = false;
  char last = 0;
  for (std::size_t f = 0; f < form.size(); ++f) {
    const char kind = form[f];
    if (kind == '?') {
      optional = true;
      continue;
    }
    if (kind == '*') {
      // '*' repeats the kind before it over every word still left, so nothing can follow it in a
      // form.
      for (; word < line.words.size(); ++word) CheckWord(last, line.words[word], line.number);
      continue;
    }
    last = kind;
    if (word >= line.words.size()) {
      if (optional) break;
      throw ScenarioError(line.number, line.action + " needs more words");
    }
    CheckWord(kind, line.words[word], line.number);
    ++word;
  }
  // This catches surplus words when a form has no '*', for example a second word for "plugin".
  if (word < line.words.size())
    throw ScenarioError(line.number, "too many words for " + line.action);
  for (const auto& [name, value] : line.options) {
    if (!spec.options.count(name))
      throw ScenarioError(line.number, "unknown option " + name + " for " + line.action);
    // Only these option values have a numeric rule; version, folder and font accept any text.
    if (name == "major" || name == "language") WholeNumber(value, line.number);
    if (name == "size") Coordinate(value, line.number);
  }
}

// What the words of some actions must be, beyond their form.
void CheckWords(const ScenarioLine& line) {
  const auto& w = line.words;
  auto oneOf = [&](const std::string& word, std::initializer_list<const char*> allowed) {
    for (const char* a : allowed) {
      if (word == a) return;
    }
    throw ScenarioError(line.number, "unknown " + line.action + " \"" + word + "\"");
  };
  if (line.action == "document") oneOf(w[0], {"new", "close"});
  if (line.action == "page") {
    // A page is chosen by number or made with "new".
    if (IsNumber(w[0])) {
      WholeNumber(w[0], line.number);
    } else {
      oneOf(w[0], {"new"});
    }
  }
  if (line.action == "expect") oneOf(w[0], {"shapes", "bar", "undo"});
  if (line.action == "expect" && w[0] == "shapes") {
    if (!IsNumber(w[1])) throw ScenarioError(line.number, "expect shapes needs a number");
    WholeNumber(w[1], line.number);
  }
  if (line.action == "select" && !IsNumber(w[0])) {
    oneOf(w[0], {"all", "none", "last"});
    if (w.size() > 1) throw ScenarioError(line.number, "select " + w[0] + " takes nothing more");
  }
  if (line.action == "select" && IsNumber(w[0])) {
    for (const auto& id : w) {
      if (!IsNumber(id)) throw ScenarioError(line.number, "\"" + id + "\" is not a shape id");
      WholeNumber(id, line.number);
    }
  }
  if (line.action == "event") {
    for (std::size_t i = 1; i < w.size(); ++i) {
      // quoted runs parallel to words, so index i refers to the same token. w[0], the event id,
      // was already checked by its 'i' form.
      if (!line.quoted[i]) WholeNumber(w[i], line.number);  // a text argument is quoted
    }
  }
  for (const char* output : {"json", "svg", "log", "screenshot"}) {
    // An empty folder tests only the name's shape. The runner joins the name to the real output
    // folder later.
    if (line.action == output) OutputPath({}, w[0], line.number);
  }
  if (line.action == "fill") {
    // These are the words after the colour model: "fill rgb 255 0 0" gives 3, and "fill none"
    // gives 0.
    const std::size_t channels = w.size() - 1;
    if (w[0] == "rgb" || w[0] == "cmyk") {
      if (channels != (w[0] == "rgb" ? 3u : 4u))
        throw ScenarioError(line.number, "fill " + w[0] + " needs its channels");
    } else {
      oneOf(w[0], {"none"});
      if (channels != 0) throw ScenarioError(line.number, "fill none takes nothing more");
    }
  }
}

}  // namespace

ScenarioError::ScenarioError(int line, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}

std::vector<ScenarioLine> ParseScenario(std::string_view text) {
  std::vector<ScenarioLine> lines;
  int number = 0;
  std::size_t start = 0;
  // The test uses '<=' so the last line is read even without a trailing newline. Text ending in
  // '\n' yields one more, empty line, which is skipped. Setting start past the end is what stops
  // the loop.
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    std::string_view raw =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    start = end == std::string_view::npos ? text.size() + 1 : end + 1;
    ++number;
    // Accepts CRLF line endings by dropping the '\r' before tokenizing.
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    const std::size_t first = raw.find_first_not_of(" \t");
    if (first == std::string_view::npos || raw[first] == '#') continue;
    const auto words = script_line::Tokenize(raw);
    if (!words) throw ScenarioError(number, "a quoted text is not closed");
    const std::vector<script_line::Token>& tokens = *words;
    ScenarioLine line;
    line.number = number;
    // tokens is not empty here, because the line contains a non-blank character.
    if (tokens[0].quoted) throw ScenarioError(number, "a line starts with an action");
    line.action = tokens[0].text;
    const auto action = Actions().find(line.action);
    if (action == Actions().end())
      throw ScenarioError(number, "unknown action \"" + line.action + "\"");
    for (std::size_t i = 1; i < tokens.size(); ++i) {
      const auto equals = tokens[i].text.find('=');
      // A token is an option only if it is unquoted and has '=' after its first character. So
      // "size=12" is an option, while "\"a=b\"" and "=x" stay words. A repeated option name keeps
      // the last value.
      if (!tokens[i].quoted && equals != std::string::npos && equals > 0) {
        line.options[tokens[i].text.substr(0, equals)] = tokens[i].text.substr(equals + 1);
      } else {
        line.words.push_back(tokens[i].text);
        line.quoted.push_back(tokens[i].quoted);
      }
    }
    // CheckForm must come before CheckWords, because CheckWords indexes words that only CheckForm
    // ensures.
    CheckForm(line, action->second);
    CheckWords(line);
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace hostsim::runner
