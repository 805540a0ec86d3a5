/*
 * Runs parsed scenario lines against a simulated host. ScenarioRunner::Run hands each line to
 * State::Run, which dispatches on the action to the host's model, its COM session, the desktop
 * window or the output writers. The session starts either on a host line or, with default
 * settings, on the first other action. Most actions work on the active document and fail when none
 * is open. Numbers are read again with the parser's checks. Files are written below the output
 * folder and each one is reported. Any failure reaches the caller as a ScenarioError carrying the
 * line number.
 */
#include <desktop/screenshot.h>
#include <machine/prefix.h>

#include <fstream>

#include "hostsim/com/events.h"
#include "hostsim/com/plugin_host.h"
#include "hostsim/desktop/main_window.h"
#include "hostsim/model/creation.h"
#include "hostsim/model/placement.h"
#include "hostsim/model/host_error.h"
#include "hostsim/model/painting.h"
#include "hostsim/model/utf.h"
#include "hostsim/output/document_json.h"
#include "hostsim/output/document_svg.h"
#include "hostsim/runner/scenario.h"
#include "scenario_numbers.h"

namespace hostsim::runner {

namespace {

// Invalid UTF-8 becomes a HostError, which ScenarioRunner::Run rewraps with the line number.
std::u16string Wide(const std::string& text) {
  auto converted = model::FromUtf8(text);
  if (!converted) throw model::HostError(E_INVALIDARG, "the text is not valid UTF-8");
  return *converted;
}

}  // namespace

// Holds the session, window and loaded plug-ins across lines, so each line sees the effects of the
// lines before it.
class ScenarioRunner::State {
 public:
  State(std::filesystem::path inputs, std::filesystem::path outputs, std::ostream& report)
      : inputs_(std::move(inputs)), outputs_(std::move(outputs)), report_(report) {}

  void Run(const ScenarioLine& line) {
    line_ = line.number;
    const auto& a = line.action;
    const auto& w = line.words;
    // The host line is handled before Session(). Otherwise a default host would start first and
    // the host line would then fail as already running.
    if (a == "host") return StartHost(line);
    com::HostSession& host = Session();
    model::Application& app = host.App();
    if (a == "plugin") {
      // Plug-ins stay loaded in plugins_ until the State is destroyed. Their path is taken
      // relative to the input folder.
      plugins_.push_back(std::make_unique<com::LoadedPlugin>(session_, InputPath(w[0]).string()));
    } else if (a == "put") {
      Put(w[0], w[1]);
    } else if (a == "document") {
      if (w[0] == "new") {
        app.CreateDocument();
      } else {
        app.CloseDocument(Doc().Id());
      }
    } else if (a == "page") {
      model::Document& d = Doc();
      if (w[0] == "new") {
        // change is created before the page is added and activated and destroyed at the end of the
        // block, so both steps happen while it exists.
        model::Document::Change change(d, u"AddPage");
        d.ActivatePage(d.Content().AddPage(210, 297));
      } else {
        // Negative numbers are clamped, so "page -3" activates page 0.
        d.ActivatePage(static_cast<std::size_t>(std::max(0, Integer(w[0]))));
      }
    } else if (a == "unit") {
      Doc().SetUnit(Integer(w[0]));
    } else if (a == "anchor") {
      Doc().SetReferencePoint(Integer(w[0]));
    } else if (a == "rectangle") {
      model::CreateRectangle(Doc(), Doc().ActiveLayer(), Number(w[0]), Number(w[1]), Number(w[2]),
                             Number(w[3]));
    } else if (a == "ellipse") {
      model::CreateEllipse(Doc(), Doc().ActiveLayer(), Number(w[0]), Number(w[1]), Number(w[2]),
                           Number(w[3]));
    } else if (a == "dimension") {
      model::CreateDimension(Doc(), Doc().ActiveLayer(), Number(w[0]), Number(w[1]), Number(w[2]),
                             Number(w[3]));
    } else if (a == "text") {
      model::CreateArtisticText(Doc(), Doc().ActiveLayer(), Number(w[0]), Number(w[1]), Lines(w, 2),
                                Style(line));
    } else if (a == "paragraph") {
      model::CreateParagraphText(Doc(), Doc().ActiveLayer(), Number(w[0]), Number(w[1]),
                                 Number(w[2]), Number(w[3]), Lines(w, 4), Style(line));
    } else if (a == "guideline") {
      model::CreateGuideline(Doc(), Doc().ActivePage(), Number(w[0]), Number(w[1]), Number(w[2]));
    } else if (a == "select") {
      Select(w);
    } else if (a == "group") {
      model::GroupShapes(Doc(), Doc().Selection());
    } else if (a == "shift") {
      model::Document& d = Doc();
      const model::Point at = model::Position(d, d.Selection());
      // Moves the selection by an offset from its current position: at (10, 20), "shift 5 -5"
      // places it at (15, 15).
      model::SetPosition(d, d.Selection(), at.x + Number(w[0]), at.y + Number(w[1]));
    } else if (a == "fill") {
      Fill(w);
    } else if (a == "command") {
      com::SendCommand(host, Wide(w[0]));
    } else if (a == "state") {
      const VARIANT_BOOL flag = com::AskCommandState(host, Wide(w[0]), VARIANT_FALSE);
      report_ << "state " << w[0] << ": " << (flag ? "enabled" : "disabled") << "\n";
    } else if (a == "event") {
      std::vector<_variant_t> arguments;
      for (std::size_t i = 1; i < w.size(); ++i) {
        // Quoted words become string arguments and the rest become LONG. For example, "event 5
        // \"a\" 3" sends event 5 with "a" and 3.
        arguments.push_back(line.quoted[i] ? _variant_t(Wide(w[i]).c_str())
                                           : _variant_t(static_cast<LONG>(Integer(w[i]))));
      }
      com::SendEvent(host, Integer(w[0]), arguments);
    } else if (a == "workspace") {
      app.ImportWorkspace(Wide(w[0]));
    } else if (a == "begin") {
      Doc().BeginActionGroup(Wide(w[0]));
    } else if (a == "end") {
      Doc().EndActionGroup();
    } else if (a == "undo") {
      Doc().Undo();
    } else if (a == "json") {
      Write(w[0], output::DocumentToJson(Doc()));
    } else if (a == "svg") {
      // Without a second word the active page is drawn; a negative page number is clamped to 0.
      const std::size_t page =
          w.size() > 1 ? static_cast<std::size_t>(std::max(0, Integer(w[1]))) : Doc().ActivePage();
      Write(w[0], output::PageToSvg(Doc(), page));
    } else if (a == "log") {
      std::string text;
      // One line per logged call, and each failed call is marked.
      for (const auto& call : app.Log().Calls())
        text += call.text + (call.failed ? "  -> failed\n" : "\n");
      Write(w[0], text);
    } else if (a == "screenshot") {
      Screenshot(w[0]);
    } else if (a == "expect") {
      Expect(w);
    }
  }

 private:
  // The numbers of the line being run, checked again: the lines may not come from the parser.
  double Number(const std::string& text) const { return Coordinate(text, line_); }
  int Integer(const std::string& text) const { return WholeNumber(text, line_); }

  void StartHost(const ScenarioLine& line) {
    // Only one host per runner, so a second host line fails.
    if (session_) throw model::HostError(E_FAIL, "the host is already running");
    model::HostSettings settings;
    const auto& o = line.options;
    if (o.count("version")) settings.versionText = Wide(o.at("version"));
    if (o.count("major")) settings.majorVersion = Integer(o.at("major"));
    if (o.count("language")) settings.uiLanguage = Integer(o.at("language"));
    if (o.count("folder")) settings.programFolder = Wide(o.at("folder"));
    Open(settings);
  }

  // Starts the host with its main window on the desktop.
  void Open(const model::HostSettings& settings) {
    // The window is made after the session and shares it.
    session_ = std::make_shared<com::HostSession>(settings);
    window_ = std::make_unique<desktop::MainWindow>(session_);
  }

  com::HostSession& Session() {
    // The first action other than host starts a host with default settings.
    if (!session_) Open(model::HostSettings{});
    return *session_;
  }

  model::Document& Doc() {
    model::Document* d = Session().App().ActiveDocument();
    if (!d) throw model::HostError(E_FAIL, "no document is open");
    return *d;
  }

  std::filesystem::path InputPath(const std::string& text) const {
    const std::filesystem::path path(text);
    // An absolute path is used as is; a relative one is taken from the input folder.
    return path.is_absolute() ? path : inputs_ / path;
  }

  model::TextStyle Style(const ScenarioLine& line) const {
    model::TextStyle s;
    if (line.options.count("font")) s.fontName = Wide(line.options.at("font"));
    if (line.options.count("size")) s.fontSize = Number(line.options.at("size"));
    return s;
  }

  void Put(const std::string& windowsPath, const std::string& local) {
    // machine::HostPath maps the Windows path to a local one. Its parent folders are created, and
    // an existing file there is overwritten.
    const auto target = machine::HostPath(Wide(windowsPath));
    if (!target)
      throw model::HostError(E_INVALIDARG, "\"" + windowsPath + "\" is not a Windows path");
    std::filesystem::create_directories(target->parent_path());
    std::filesystem::copy_file(InputPath(local), *target,
                               std::filesystem::copy_options::overwrite_existing);
  }

  // The texts from word `first` on, one line (or paragraph) each.
  static std::u16string Lines(const std::vector<std::string>& w, std::size_t first) {
    std::u16string text = Wide(w[first]);
    // Words are joined with '\r': "a" and "b" give u"a\rb".
    for (std::size_t i = first + 1; i < w.size(); ++i) text += u"\r" + Wide(w[i]);
    return text;
  }

  void Select(const std::vector<std::string>& w) {
    model::Document& d = Doc();
    // "last" is the final entry of the active page's shape list, and an empty page fails. Any
    // other words are taken as shape ids.
    if (w[0] == "none") return d.ClearSelection();
    if (w[0] == "all") return d.Select(d.Content().PageShapes(d.ActivePage()));
    if (w[0] == "last") {
      const auto all = d.Content().PageShapes(d.ActivePage());
      if (all.empty()) throw model::HostError(E_FAIL, "the page holds no shape");
      return d.Select({all.back()});
    }
    std::vector<model::ShapeId> ids;
    for (const auto& id : w) ids.push_back(static_cast<model::ShapeId>(Integer(id)));
    d.Select(ids);
  }

  void Fill(const std::vector<std::string>& w) {
    model::Document& d = Doc();
    // Applies the fill to each selected shape, so an empty selection changes nothing. Any colour
    // model other than none and rgb is read as cmyk.
    for (model::ShapeId id : d.Selection()) {
      if (w[0] == "none") {
        model::ApplyNoFill(d, id);
      } else if (w[0] == "rgb") {
        model::ApplyUniformFill(d, id,
                                model::Colour::Rgb(Integer(w[1]), Integer(w[2]), Integer(w[3])));
      } else {
        model::ApplyUniformFill(
            d, id, model::Colour::Cmyk(Integer(w[1]), Integer(w[2]), Integer(w[3]), Integer(w[4])));
      }
    }
  }

  void Expect(const std::vector<std::string>& w) {
    // Reads the active document directly, so "expect shapes" with no document counts 0 instead of
    // failing. The undo branch goes through Doc() and does need a document.
    model::Document* d = Session().App().ActiveDocument();
    if (w[0] == "shapes") {
      const std::size_t count = d ? d->Content().PageShapes(d->ActivePage()).size() : 0;
      if (count != static_cast<std::size_t>(Integer(w[1]))) {
        throw model::HostError(
            E_FAIL, "expected " + w[1] + " shapes on the page, found " + std::to_string(count));
      }
    } else if (w[0] == "bar") {
      if (!Session().App().CommandBars().FindByName(Wide(w[1]))) {
        throw model::HostError(E_FAIL, "expected the command bar \"" + w[1] + "\"");
      }
    } else {
      const auto& steps = Doc().History().Steps();
      if (steps.empty() || steps.back().name != Wide(w[1])) {
        throw model::HostError(E_FAIL, "expected the last undo step to be \"" + w[1] + "\"");
      }
    }
  }

  void Screenshot(const std::string& name) {
    // Called for its effect: Open creates window_ along with the session, so window_ exists below.
    Session();
    window_->Refresh();
    const std::filesystem::path path = OutputPath(name);
    if (!::desktop::SaveScreenshot(window_->Handle(), path)) {
      throw model::HostError(E_FAIL, "cannot write the screenshot " + path.string());
    }
    report_ << "wrote " << path.string() << "\n";
  }

  std::filesystem::path OutputPath(const std::string& name) const {
    const std::filesystem::path path = runner::OutputPath(outputs_, name, line_);
    // Creates missing folders in the path, so names such as "out/a.json" work.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    return path;
  }

  void Write(const std::string& name, const std::string& text) {
    const std::filesystem::path path = OutputPath(name);
    // Binary mode writes the text without newline translation.
    std::ofstream out(path, std::ios::binary);
    out << text;
    // One check after writing covers both a file that would not open and a write that failed.
    if (!out) throw model::HostError(E_FAIL, "cannot write " + path.string());
    report_ << "wrote " << path.string() << "\n";
  }

  std::filesystem::path inputs_;
  std::filesystem::path outputs_;
  int line_ = 0;  // the number of the line being run
  // A reference, so the stream must outlive the runner.
  std::ostream& report_;
  com::SessionPtr session_;
  // After the session, so that the window goes before the host does.
  std::unique_ptr<desktop::MainWindow> window_;
  // After the window, so that plug-ins are unloaded before the host goes.
  std::vector<std::unique_ptr<com::LoadedPlugin>> plugins_;
};

// State stays behind a unique_ptr, which keeps the COM and desktop types out of the runner's
// interface.
ScenarioRunner::ScenarioRunner(std::filesystem::path inputs, std::filesystem::path outputs,
                               std::ostream& report)
    : state_(std::make_unique<State>(std::move(inputs), std::move(outputs), report)) {}

// Defined here, where State is complete, so unique_ptr can destroy it.
ScenarioRunner::~ScenarioRunner() = default;

// Stops at the first failing line, and lines already run keep their effects. A ScenarioError
// passes through unchanged. A host error gets the prefix "host error: ", and any other exception
// keeps its own message, both under the line's number.
void ScenarioRunner::Run(const std::vector<ScenarioLine>& lines) {
  for (const auto& line : lines) {
    try {
      state_->Run(line);
    } catch (const ScenarioError&) {
      throw;
    } catch (const model::HostError& e) {
      throw ScenarioError(line.number, std::string("host error: ") + e.what());
    } catch (const com::PluginError& e) {
      throw ScenarioError(line.number, e.what());
    } catch (const std::exception& e) {
      throw ScenarioError(line.number, e.what());
    }
  }
}

}  // namespace hostsim::runner
