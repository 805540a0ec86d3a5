// Scenario files of the hostsim runner: one action a line, words separated by blanks, texts in
// double quotes (\" and \\ escape, any other backslash stays as it is, as in Windows paths),
// options as name=value, # starts a comment line.
//
//   host version=18.0 major=18 language=2052     start the host (before anything else; optional)
//   plugin "file.cpg"                            load a plug-in (path of this machine)
//   put "c:\pandrel\x.cdws" "local/file"          copy a local file into the machine prefix
//   document new | document close
//   page new | page 2                            add a page / activate a page
//   unit 3 | anchor 9                            document unit / reference point
//   rectangle x1 y1 x2 y2 | ellipse x1 y1 x2 y2
//   text x y "contents" ["line"...] [font=Arial] [size=24]   artistic text, a line a text
//   paragraph x1 y1 x2 y2 "contents" ["paragraph"...] [font=..] [size=..]
//   guideline x y angle | dimension x1 y1 x2 y2
//   select all | select none | select last | select 3 5 8   (shape ids)
//   group                                        group the selection
//   shift dx dy                                  move the selection by (dx, dy)
//   fill rgb r g b | fill cmyk c m y k | fill none         on the selected shapes
//   command "id" | state "id" | event 18 ["argument" ...]  events to the plug-ins
//   workspace "c:\pandrel\x.cdws"                import a workspace
//   begin "name" | end | undo                    undo groups
//   json "out.json" | svg "out.svg" [page] | log "calls.txt"   outputs
//   screenshot "host.png"                        the host's main window as the desktop shows it
//   expect shapes 3 | expect bar "name" | expect undo "name"   checks that stop the run
//
// The host runs with its main window on the desktop, which paints the active page.
// Lengths are in the document unit. Input files are found from the scenario's folder,
// outputs are written into the output folder and never outside it.
//
// Coordinates, lengths, angles and sizes are finite numbers from -1000000 to 1000000; codes,
// ids, colour channels, counts, pages and event arguments are whole numbers in the range of a
// 32-bit int. A number outside its range is an error naming its line.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hostsim::runner {

// A line that cannot be read or run, with its number.
class ScenarioError : public std::runtime_error {
 public:
  ScenarioError(int line, const std::string& message);
  int Line() const { return line_; }

 private:
  int line_;
};

struct ScenarioLine {
  int number = 0;
  std::string action;
  std::vector<std::string> words;              // after the action
  std::vector<bool> quoted;                    // per word: written in double quotes
  std::map<std::string, std::string> options;  // name=value
};

// Reads a whole scenario and checks every line (known action, number and form of its words)
// before anything runs. Throws ScenarioError for the first bad line.
std::vector<ScenarioLine> ParseScenario(std::string_view text);

class ScenarioRunner {
 public:
  // `inputs`: where relative input paths start; `outputs`: where outputs go; `report`
  // receives one line per output written and per command state asked.
  ScenarioRunner(std::filesystem::path inputs, std::filesystem::path outputs, std::ostream& report);
  ~ScenarioRunner();

  // Runs the lines in order. Throws ScenarioError naming the line of the first failure.
  void Run(const std::vector<ScenarioLine>& lines);

 private:
  class State;
  std::unique_ptr<State> state_;
};

}  // namespace hostsim::runner
