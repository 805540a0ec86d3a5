// The tool-operation bracket on a document of the simulated host.
#include <windows.h>

#include "plugin_fixture.h"

namespace {

constexpr int kInch = 1;
constexpr int kPoint = 14;
constexpr int kMillimetre = 3;

// `text` in the ANSI code page, as the tools pass their names.
std::string Ansi(const char16_t* text) {
  const int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, 0, text, -1, bytes.data(), size, nullptr, nullptr);
  bytes.pop_back();
  return bytes;
}

class Bracket : public PluginFixture {
 protected:
  void SetUp() override {
    PluginFixture::SetUp();
    Attach(18);
    document = &session->App().CreateDocument();
    document->SetUnit(kInch);
    document->SetFirstUnit(kInch);
    document->SetSecondUnit(kPoint);
  }
  hostsim::model::Document* document = nullptr;
};

const std::string kDocument = "HostApplication.GetActiveDocument()";
const std::string kPair = "HostDocument.GetUnitPair()";

TEST_F(Bracket, BeginAndEndCallTheHostInOrder) {
  const std::string name = Ansi(u"矢量二维码");
  EXPECT_CALLS(CallsOf([&] { plugin->BeginToolOperation(name.c_str()); }),
               {kDocument,
                R"(HostDocument.BeginActionGroup("矢量二维码"))",
                kDocument,
                R"(HostDocument.SaveState("kqm"))",
                kDocument,
                kPair,
                "HostUnitPair.GetSecondUnit()",
                kDocument,
                kPair,
                "HostUnitPair.GetFirstUnit()",
                kDocument,
                "HostDocument.GetUnit()",
                kDocument,
                kPair,
                "HostUnitPair.SetSecondUnit(3)",
                kDocument,
                kPair,
                "HostUnitPair.SetFirstUnit(3)",
                kDocument,
                "HostDocument.SetUnit(3)",
                "HostApplication.SetBatchMode(1)",
                "HostApplication.SetNotifications(0)",
                kDocument,
                "HostDocument.SetDocumentNotifications(0)"});
  EXPECT_CALLS(
      CallsOf([&] { plugin->EndToolOperation(); }),
      {kDocument, "HostDocument.SetDocumentNotifications(1)", kDocument,
       R"(HostDocument.RestoreState("kqm"))", "HostApplication.SetNotifications(1)",
       "HostApplication.SetBatchMode(0)", "HostApplication.RefreshWindows()", kDocument, kPair,
       "HostUnitPair.SetSecondUnit(14)", kDocument, kPair, "HostUnitPair.SetFirstUnit(1)",
       kDocument, "HostDocument.SetUnit(1)", kDocument, "HostDocument.EndActionGroup()"});
}

TEST_F(Bracket, InsideIsMillimetresWithoutNotificationsAndAfterwardsAsBefore) {
  plugin->BeginToolOperation(Ansi(u"圆角").c_str());
  EXPECT_EQ(document->Unit(), kMillimetre);
  EXPECT_EQ(document->FirstUnit(), kMillimetre);
  EXPECT_EQ(document->SecondUnit(), kMillimetre);
  EXPECT_TRUE(session->App().BatchMode());
  EXPECT_FALSE(session->App().Notifications());
  EXPECT_FALSE(document->Notifications());
  // Lengths given inside are millimetres.
  HostShapePtr shape = app->GetActiveLayer()->CreateRectangle(0, 0, 10, -5, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(shape->GetWidth(), 10);

  plugin->EndToolOperation();
  EXPECT_EQ(document->Unit(), kInch);
  EXPECT_EQ(document->FirstUnit(), kInch);
  EXPECT_EQ(document->SecondUnit(), kPoint);
  EXPECT_FALSE(session->App().BatchMode());
  EXPECT_TRUE(session->App().Notifications());
  EXPECT_TRUE(document->Notifications());
  EXPECT_NEAR(shape->GetWidth(), 10 / 25.4, 1e-9);  // the same rectangle, now in inches
}

TEST_F(Bracket, TheChangeIsOneUndoStepNamedAfterTheOperation) {
  const auto stepsBefore = document->History().Steps().size();
  plugin->BeginToolOperation(Ansi(u"随机大小").c_str());
  auto layer = app->GetActiveLayer();
  layer->CreateRectangle(0, 0, 10, -10, 0, 0, 0, 0);
  layer->CreateRectangle(20, 0, 30, -10, 0, 0, 0, 0);
  plugin->EndToolOperation();

  const auto& steps = document->History().Steps();
  ASSERT_EQ(steps.size(), stepsBefore + 1);
  EXPECT_EQ(steps.back().name, u"随机大小");
  EXPECT_EQ(document->Undo(), u"随机大小");
  EXPECT_EQ(app->GetActivePage()->GetShapes()->GetCount(), 0);
}

TEST_F(Bracket, EmptyNameDoesNothing) {
  EXPECT_CALLS(CallsOf([&] { plugin->BeginToolOperation(""); }), {});
  EXPECT_CALLS(CallsOf([&] { plugin->BeginToolOperation(nullptr); }), {});
}

TEST_F(Bracket, EndAfterTheDocumentClosedRaisesAtItsFirstStep) {
  plugin->BeginToolOperation(Ansi(u"拆段落").c_str());
  session->App().CloseDocument(document->Id());
  const auto calls = CallsOf([&] {
    try {
      plugin->EndToolOperation();
      ADD_FAILURE() << "no host error raised";
    } catch (const _com_error& e) {
      EXPECT_EQ(e.Error(), E_POINTER);
    }
  });
  EXPECT_CALLS(calls, {kDocument});
}

TEST_F(Bracket, AfterABeginThatFailedBeforeSavingUnitsEndClosesTheGroupAndLeavesTheUnits) {
  // An earlier bracket saved inches; this document is in points and must stay so.
  plugin->BeginToolOperation("kqm");
  plugin->EndToolOperation();
  document->SetUnit(kPoint);
  session->Failures().Add({"HostDocument.SaveState"});
  EXPECT_THROW(plugin->BeginToolOperation(Ansi(u"拆段落").c_str()), _com_error);
  EXPECT_TRUE(document->History().GroupOpen());
  EXPECT_CALLS(CallsOf([&] { plugin->EndToolOperation(); }),
               {kDocument, "HostDocument.SetDocumentNotifications(1)", kDocument,
                R"(HostDocument.RestoreState("kqm"))", "HostApplication.SetNotifications(1)",
                "HostApplication.SetBatchMode(0)", "HostApplication.RefreshWindows()", kDocument,
                "HostDocument.EndActionGroup()"});
  EXPECT_FALSE(document->History().GroupOpen());
  EXPECT_EQ(document->Unit(), kPoint);
  EXPECT_EQ(document->FirstUnit(), kInch);
}

TEST_F(Bracket, BeginWithoutDocumentRaises) {
  session->App().CloseDocument(document->Id());
  EXPECT_THROW(plugin->BeginToolOperation("kqm"), _com_error);
}

}  // namespace
