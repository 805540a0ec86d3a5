// BeginSession and EndSession: the sink registered and unregistered, and the "Error" box for
// a host error in either.
#include <host/plugin_library.h>
#include <hostsim/com/objects.h>

#include "fake_application.h"
#include "message_boxes.h"
#include "upkeep_fixture.h"

namespace {

using Session = UpkeepFixture;

// MB_OK is 0 and MB_ICONERROR is 0x10, so the box type the plug-in passes compares equal to 0x10.
const UINT kErrorBoxType = 0x00000010;  // MB_OK | MB_ICONERROR

TEST_F(Session, BeginRegistersTheSinkAndEndUnregistersIt) {
  hostsim::model::HostSettings settings;
  session_ = std::make_shared<hostsim::com::HostSession>(settings);
  // Loading attaches the application and then begins the session, and the sink registration
  // happens inside BeginSession.
  const auto loading = CallsOf([&] {
    plugin_ = std::make_unique<hostsim::com::LoadedPlugin>(session_, VELLUMORIN_PLUGIN_PATH);
  });
  EXPECT_CALLS(loading,
               {"plugin.AttachPlugin()", "plugin.AttachApplication(HostApplication)",
                "plugin.BeginSession()", "HostApplication.RegisterEventSink(foreign object)"});
  ASSERT_EQ(session_->Sinks().size(), 1u);
  // The cookie is taken from the session's sink list, so the unregister entry can be matched
  // whatever value the host handed out.
  const LONG cookie = session_->Sinks().front().first;

  // Unloading ends the session before it detaches, so the sink is unregistered while the
  // application is still held, and the object is released last.
  EXPECT_CALLS(
      CallsOf([&] { plugin_->Unload(); }),
      {"plugin.EndSession()", "HostApplication.UnregisterEventSink(" + std::to_string(cookie) + ")",
       "plugin.DetachApplication()", "plugin.Release()"});
  EXPECT_TRUE(session_->Sinks().empty());
  EXPECT_TRUE(ShownBoxes().empty());
}

// The plug-in driven by hand over an application that refuses its sink.
class RefusedSink : public UpkeepFixture {
 protected:
  void SetUp() override {
    session_ = std::make_shared<hostsim::com::HostSession>(hostsim::model::HostSettings{});
    // The object is made without LoadedPlugin, so no application is attached and no session begun
    // until a test does it by hand.
    ASSERT_EQ(library_.AttachPlugin()(&object_), kAttachPluginResult);
    ASSERT_NE(object_, nullptr);
  }
  void TearDown() override {
    if (object_) object_->Release();
    if (app_) app_->Release();
    UpkeepFixture::TearDown();
  }
  RefusingSinkApplication* MakeApp(const std::u16string& description) {
    // The simulated application is adopted without an extra AddRef, and the fake wraps it.
    HostApplicationPtr inner(hostsim::com::NewApplication(session_), false);
    app_ = new RefusingSinkApplication(inner, description);
    return app_;
  }

  host::PluginLibrary library_{VELLUMORIN_PLUGIN_PATH};
  IVGAppPlugin* object_ = nullptr;
  RefusingSinkApplication* app_ = nullptr;
};

TEST_F(RefusedSink, BeginShowsTheErrorAndEndUnregistersCookieZero) {
  ASSERT_EQ(object_->AttachApplication(MakeApp(u"事件接收器被拒绝")), S_OK);
  EXPECT_EQ(object_->BeginSession(), S_OK);
  // BeginSession makes exactly one attempt and does not retry after the refusal.
  EXPECT_EQ(app_->RegisterAttempts(), 1);
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_EQ(ShownBoxes()[0].owner, nullptr);
  EXPECT_EQ(ShownBoxes()[0].text, u"事件接收器被拒绝");  // through the ANSI code page
  EXPECT_EQ(ShownBoxes()[0].caption, u"Error");
  EXPECT_EQ(ShownBoxes()[0].type, kErrorBoxType);

  // The host refuses cookie 0 too, and says so in the second box.
  const auto ending = CallsOf([&] { EXPECT_EQ(object_->EndSession(), S_OK); });
  // The fake writes 77 into the cookie before it fails, yet EndSession unregisters 0, because the
  // thrown error skips the assignment to the stored cookie.
  EXPECT_CALLS(ending, {"HostApplication.UnregisterEventSink(0)"});
  ASSERT_EQ(ShownBoxes().size(), 2u);
  EXPECT_EQ(ShownBoxes()[1].text, u"No event sink is registered under cookie 0");
  EXPECT_EQ(ShownBoxes()[1].caption, u"Error");
  EXPECT_EQ(ShownBoxes()[1].type, kErrorBoxType);
  EXPECT_EQ(object_->DetachApplication(), S_OK);
}

TEST_F(RefusedSink, ErrorWithoutDescriptionShowsAnEmptyBox) {
  ASSERT_EQ(object_->AttachApplication(MakeApp(u"")), S_OK);
  EXPECT_EQ(object_->BeginSession(), S_OK);
  ASSERT_EQ(ShownBoxes().size(), 1u);
  // An empty description reaches the box as empty text rather than suppressing the box.
  EXPECT_EQ(ShownBoxes()[0].text, u"");
  EXPECT_EQ(ShownBoxes()[0].caption, u"Error");
  object_->DetachApplication();
}

// References() reads the fake's own count, so each step's effect on the application's references
// shows directly.
TEST_F(RefusedSink, ApplicationIsHeldFromAttachToDetach) {
  MakeApp(u"refused");
  const ULONG before = app_->References();
  ASSERT_EQ(object_->AttachApplication(app_), S_OK);
  EXPECT_EQ(app_->References(), before + 1);
  EXPECT_EQ(object_->EndSession(), S_OK);  // EndSession keeps it
  EXPECT_EQ(app_->References(), before + 1);
  EXPECT_EQ(object_->DetachApplication(), S_OK);
  EXPECT_EQ(app_->References(), before);
  EXPECT_EQ(object_->DetachApplication(), S_OK);  // nothing held any more
  EXPECT_EQ(app_->References(), before);
}

TEST_F(RefusedSink, WithoutApplicationTheSessionCallsReportAnEmptyError) {
  EXPECT_EQ(object_->AttachApplication(nullptr), S_OK);
  // With no application, the smart pointer's arrow raises E_POINTER, an error without a
  // description, so BeginSession and EndSession each show one empty box.
  EXPECT_EQ(object_->BeginSession(), S_OK);
  EXPECT_EQ(object_->EndSession(), S_OK);
  ASSERT_EQ(ShownBoxes().size(), 2u);
  for (const auto& box : ShownBoxes()) {
    EXPECT_EQ(box.text, u"");
    EXPECT_EQ(box.caption, u"Error");
  }
  // Events before or without an application do nothing.
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  // Invoke returns S_OK without any host call when no application is attached.
  EXPECT_EQ(object_->Invoke(WorkspaceUpkeepEvent, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr,
                            nullptr, nullptr),
            S_OK);
  EXPECT_EQ(object_->DetachApplication(), S_OK);
}

}  // namespace
