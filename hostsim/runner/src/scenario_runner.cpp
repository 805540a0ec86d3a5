#include <desktop/screenshot.h>
#include <machine/prefix.h>

#include <charconv>
#include <fstream>

#include "hostsim/com/events.h"
#include "hostsim/com/plugin_host.h"
#include "hostsim/desktop/main_window.h"
#include "hostsim/model/creation.h"
#include "hostsim/model/host_error.h"
#include "hostsim/model/painting.h"
#include "hostsim/model/utf.h"
#include "hostsim/output/document_json.h"
#include "hostsim/output/document_svg.h"
#include "hostsim/runner/scenario.h"

namespace hostsim::runner {

namespace {

double number(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

int integer(const std::string& text) {
  return static_cast<int>(number(text));
}

std::u16string wide(const std::string& text) {
  auto converted = model::fromUtf8(text);
  if (!converted) throw model::HostError(E_INVALIDARG, "the text is not valid UTF-8");
  return *converted;
}

}  // namespace

class ScenarioRunner::State {
 public:
  State(std::filesystem::path inputs, std::filesystem::path outputs, std::ostream& report)
      : inputs_(std::move(inputs)), outputs_(std::move(outputs)), report_(report) {}

  void run(const ScenarioLine& line) {
    const auto& a = line.action;
    const auto& w = line.words;
    if (a == "host") return startHost(line);
    com::HostSession& host = session();
    model::Application& app = host.app();
    if (a == "plugin") {
      plugins_.push_back(std::make_unique<com::LoadedPlugin>(session_, inputPath(w[0]).string()));
    } else if (a == "put") {
      put(w[0], w[1]);
    } else if (a == "document") {
      if (w[0] == "new") {
        app.createDocument();
      } else {
        app.closeDocument(doc().id());
      }
    } else if (a == "page") {
      model::Document& d = doc();
      if (w[0] == "new") {
        model::Document::Change change(d, u"AddPage");
        d.activatePage(d.content().addPage(210, 297));
      } else {
        d.activatePage(static_cast<std::size_t>(std::max(0, integer(w[0]))));
      }
    } else if (a == "unit") {
      doc().setUnit(integer(w[0]));
    } else if (a == "anchor") {
      doc().setReferencePoint(integer(w[0]));
    } else if (a == "rectangle") {
      model::createRectangle(doc(), doc().activeLayer(), number(w[0]), number(w[1]), number(w[2]),
                             number(w[3]));
    } else if (a == "ellipse") {
      model::createEllipse(doc(), doc().activeLayer(), number(w[0]), number(w[1]), number(w[2]),
                           number(w[3]));
    } else if (a == "dimension") {
      model::createDimension(doc(), doc().activeLayer(), number(w[0]), number(w[1]), number(w[2]),
                             number(w[3]));
    } else if (a == "text") {
      model::createArtisticText(doc(), doc().activeLayer(), number(w[0]), number(w[1]), wide(w[2]),
                                style(line));
    } else if (a == "paragraph") {
      model::createParagraphText(doc(), doc().activeLayer(), number(w[0]), number(w[1]),
                                 number(w[2]), number(w[3]), wide(w[4]), style(line));
    } else if (a == "guideline") {
      model::createGuideline(doc(), doc().activePage(), number(w[0]), number(w[1]), number(w[2]));
    } else if (a == "select") {
      select(w);
    } else if (a == "group") {
      model::groupShapes(doc(), doc().selection());
    } else if (a == "fill") {
      fill(w);
    } else if (a == "command") {
      com::sendCommand(host, wide(w[0]));
    } else if (a == "state") {
      const VARIANT_BOOL flag = com::askCommandState(host, wide(w[0]), VARIANT_FALSE);
      report_ << "state " << w[0] << ": " << (flag ? "enabled" : "disabled") << "\n";
    } else if (a == "event") {
      std::vector<_variant_t> arguments;
      for (std::size_t i = 1; i < w.size(); ++i) {
        arguments.push_back(line.quoted[i] ? _variant_t(wide(w[i]).c_str())
                                           : _variant_t(static_cast<LONG>(integer(w[i]))));
      }
      com::sendEvent(host, integer(w[0]), arguments);
    } else if (a == "workspace") {
      app.importWorkspace(wide(w[0]));
    } else if (a == "begin") {
      doc().beginActionGroup(wide(w[0]));
    } else if (a == "end") {
      doc().endActionGroup();
    } else if (a == "undo") {
      doc().undo();
    } else if (a == "json") {
      write(w[0], output::documentToJson(doc()));
    } else if (a == "svg") {
      const std::size_t page =
          w.size() > 1 ? static_cast<std::size_t>(std::max(0, integer(w[1]))) : doc().activePage();
      write(w[0], output::pageToSvg(doc(), page));
    } else if (a == "log") {
      std::string text;
      for (const auto& call : app.log().calls())
        text += call.text + (call.failed ? "  -> failed\n" : "\n");
      write(w[0], text);
    } else if (a == "screenshot") {
      screenshot(w[0]);
    } else if (a == "expect") {
      expect(w);
    }
  }

 private:
  void startHost(const ScenarioLine& line) {
    if (session_) throw model::HostError(E_FAIL, "the host is already running");
    model::HostSettings settings;
    const auto& o = line.options;
    if (o.count("version")) settings.versionText = wide(o.at("version"));
    if (o.count("major")) settings.majorVersion = integer(o.at("major"));
    if (o.count("language")) settings.uiLanguage = integer(o.at("language"));
    if (o.count("folder")) settings.programFolder = wide(o.at("folder"));
    open(settings);
  }

  // Starts the host with its main window on the desktop.
  void open(const model::HostSettings& settings) {
    session_ = std::make_shared<com::HostSession>(settings);
    window_ = std::make_unique<desktop::MainWindow>(session_);
  }

  com::HostSession& session() {
    if (!session_) open(model::HostSettings{});
    return *session_;
  }

  model::Document& doc() {
    model::Document* d = session().app().activeDocument();
    if (!d) throw model::HostError(E_FAIL, "no document is open");
    return *d;
  }

  std::filesystem::path inputPath(const std::string& text) const {
    const std::filesystem::path path(text);
    return path.is_absolute() ? path : inputs_ / path;
  }

  static model::TextStyle style(const ScenarioLine& line) {
    model::TextStyle s;
    if (line.options.count("font")) s.fontName = wide(line.options.at("font"));
    if (line.options.count("size")) s.fontSize = number(line.options.at("size"));
    return s;
  }

  void put(const std::string& windowsPath, const std::string& local) {
    const auto target = machine::HostPath(wide(windowsPath));
    if (!target)
      throw model::HostError(E_INVALIDARG, "\"" + windowsPath + "\" is not a Windows path");
    std::filesystem::create_directories(target->parent_path());
    std::filesystem::copy_file(inputPath(local), *target,
                               std::filesystem::copy_options::overwrite_existing);
  }

  void select(const std::vector<std::string>& w) {
    model::Document& d = doc();
    if (w[0] == "none") return d.clearSelection();
    if (w[0] == "all") return d.select(d.content().pageShapes(d.activePage()));
    if (w[0] == "last") {
      const auto all = d.content().pageShapes(d.activePage());
      if (all.empty()) throw model::HostError(E_FAIL, "the page holds no shape");
      return d.select({all.back()});
    }
    std::vector<model::ShapeId> ids;
    for (const auto& id : w) ids.push_back(static_cast<model::ShapeId>(integer(id)));
    d.select(ids);
  }

  void fill(const std::vector<std::string>& w) {
    model::Document& d = doc();
    for (model::ShapeId id : d.selection()) {
      if (w[0] == "none") {
        model::applyNoFill(d, id);
      } else if (w[0] == "rgb") {
        model::applyUniformFill(d, id,
                                model::Colour::rgb(integer(w[1]), integer(w[2]), integer(w[3])));
      } else {
        model::applyUniformFill(
            d, id, model::Colour::cmyk(integer(w[1]), integer(w[2]), integer(w[3]), integer(w[4])));
      }
    }
  }

  void expect(const std::vector<std::string>& w) {
    model::Document* d = session().app().activeDocument();
    if (w[0] == "shapes") {
      const std::size_t count = d ? d->content().pageShapes(d->activePage()).size() : 0;
      if (count != static_cast<std::size_t>(integer(w[1]))) {
        throw model::HostError(
            E_FAIL, "expected " + w[1] + " shapes on the page, found " + std::to_string(count));
      }
    } else if (w[0] == "bar") {
      if (!session().app().commandBars().findByName(wide(w[1]))) {
        throw model::HostError(E_FAIL, "expected the command bar \"" + w[1] + "\"");
      }
    } else {
      const auto& steps = doc().history().steps();
      if (steps.empty() || steps.back().name != wide(w[1])) {
        throw model::HostError(E_FAIL, "expected the last undo step to be \"" + w[1] + "\"");
      }
    }
  }

  void screenshot(const std::string& name) {
    session();
    window_->refresh();
    const std::filesystem::path path = outputPath(name);
    if (!::desktop::SaveScreenshot(window_->handle(), path)) {
      throw model::HostError(E_FAIL, "cannot write the screenshot " + path.string());
    }
    report_ << "wrote " << path.string() << "\n";
  }

  std::filesystem::path outputPath(const std::string& name) const {
    const std::filesystem::path path = outputs_ / name;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    return path;
  }

  void write(const std::string& name, const std::string& text) {
    const std::filesystem::path path = outputPath(name);
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw model::HostError(E_FAIL, "cannot write " + path.string());
    report_ << "wrote " << path.string() << "\n";
  }

  std::filesystem::path inputs_;
  std::filesystem::path outputs_;
  std::ostream& report_;
  com::SessionPtr session_;
  // After the session, so that the window goes before the host does.
  std::unique_ptr<desktop::MainWindow> window_;
  // After the window, so that plug-ins are unloaded before the host goes.
  std::vector<std::unique_ptr<com::LoadedPlugin>> plugins_;
};

ScenarioRunner::ScenarioRunner(std::filesystem::path inputs, std::filesystem::path outputs,
                               std::ostream& report)
    : state_(std::make_unique<State>(std::move(inputs), std::move(outputs), report)) {}

ScenarioRunner::~ScenarioRunner() = default;

void ScenarioRunner::run(const std::vector<ScenarioLine>& lines) {
  for (const auto& line : lines) {
    try {
      state_->run(line);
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
