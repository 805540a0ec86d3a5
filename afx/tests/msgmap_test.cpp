// Message maps without windows: commands and notifications routed through OnCmdMsg, and the
// chain from a derived class's table to its base's.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace msgmap_test {

constexpr UINT kPrivate = WM_USER + 5;
// As a UINT, -12 wraps to the top of the unsigned range, which ON_NOTIFY below must still match
// exactly.
constexpr UINT kItemCode = static_cast<UINT>(-12);  // notification codes are negative numbers

class CBaseTarget : public CCmdTarget {
 public:
  // Each handler appends a tag here, so tests can check which entries ran and in what order.
  std::vector<std::string> calls;

  afx_msg void OnSave() { calls.push_back("base:save"); }
  afx_msg void OnOpen() { calls.push_back("base:open"); }
  // Returns 77, which DispatchToMap stores in MsgCall::result.
  afx_msg LRESULT OnPrivate(WPARAM w, LPARAM l) {
    calls.push_back("base:private " + std::to_string(w) + "," + std::to_string(l));
    return 77;
  }

  // Exposes the protected per-class table so afx::FindMessageEntry can be asked about this class's
  // map alone.
  static const AFX_MSGMAP* GetThisMessageMapForTest() { return GetThisMessageMap(); }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseTarget, CCmdTarget)
ON_COMMAND(100, OnSave)
ON_COMMAND(101, OnOpen)
ON_MESSAGE(kPrivate, OnPrivate)
END_MESSAGE_MAP()

class CDerivedTarget : public CBaseTarget {
 public:
  afx_msg void OnSaveHere() { calls.push_back("derived:save"); }
  afx_msg void OnRange(UINT id) { calls.push_back("range " + std::to_string(id)); }
  // An ON_COMMAND_EX handler: returning FALSE (for 300) makes OnCmdMsg report the command as
  // unhandled even though the handler ran.
  afx_msg BOOL OnMaybe(UINT id) {
    calls.push_back("maybe " + std::to_string(id));
    return id == 301;
  }
  afx_msg void OnChanged() { calls.push_back("changed"); }
  afx_msg void OnItemNotify(NMHDR* header, LRESULT* result) {
    calls.push_back("notify " + std::to_string(header->idFrom));
    *result = 42;
  }

  static const AFX_MSGMAP* GetThisMessageMapForTest() { return GetThisMessageMap(); }

  DECLARE_MESSAGE_MAP()
};

// Entry 100 here shadows the base's entry 100; 101 and kPrivate are found only by following the
// chain to CBaseTarget.
BEGIN_MESSAGE_MAP(CDerivedTarget, CBaseTarget)
ON_COMMAND(100, OnSaveHere)
ON_COMMAND_RANGE(200, 209, OnRange)
ON_COMMAND_EX(300, OnMaybe)
ON_COMMAND_EX(301, OnMaybe)
ON_EN_CHANGE(400, OnChanged)
ON_NOTIFY(kItemCode, 500, OnItemNotify)
END_MESSAGE_MAP()

}  // namespace msgmap_test

namespace {

using msgmap_test::CDerivedTarget;

// 100 is found in the derived table first, 101 falls through to the base, and 102 is in neither.
TEST(MessageMap, DerivedEntriesComeBeforeTheBase) {
  CDerivedTarget t;
  EXPECT_TRUE(t.OnCmdMsg(100, CN_COMMAND, nullptr, nullptr));
  EXPECT_TRUE(t.OnCmdMsg(101, CN_COMMAND, nullptr, nullptr));
  EXPECT_FALSE(t.OnCmdMsg(102, CN_COMMAND, nullptr, nullptr));
  EXPECT_EQ(t.calls, (std::vector<std::string>{"derived:save", "base:open"}));
}

// The range includes both ends, 200 and 209, and stops before 210.
TEST(MessageMap, RangesAndDecliningHandlers) {
  CDerivedTarget t;
  EXPECT_TRUE(t.OnCmdMsg(200, CN_COMMAND, nullptr, nullptr));
  EXPECT_TRUE(t.OnCmdMsg(209, CN_COMMAND, nullptr, nullptr));
  EXPECT_FALSE(t.OnCmdMsg(210, CN_COMMAND, nullptr, nullptr));
  EXPECT_FALSE(t.OnCmdMsg(300, CN_COMMAND, nullptr, nullptr));  // the handler declined
  EXPECT_TRUE(t.OnCmdMsg(301, CN_COMMAND, nullptr, nullptr));
  EXPECT_EQ(t.calls,
            (std::vector<std::string>{"range 200", "range 209", "maybe 300", "maybe 301"}));
}

TEST(MessageMap, ControlNotificationsMatchTheirCode) {
  CDerivedTarget t;
  // An entry for EN_CHANGE does not match EN_UPDATE from the same control id.
  EXPECT_FALSE(t.OnCmdMsg(400, EN_UPDATE, nullptr, nullptr));
  EXPECT_TRUE(t.OnCmdMsg(400, EN_CHANGE, nullptr, nullptr));
  EXPECT_EQ(t.calls, (std::vector<std::string>{"changed"}));
}

TEST(MessageMap, NotificationsCarryTheirResult) {
  CDerivedTarget t;
  NMHDR header{nullptr, 500, msgmap_test::kItemCode};
  LRESULT result = 0;
  AFX_NOTIFY notify{&result, &header};
  // For WM_NOTIFY the code passed in packs the notification code in the low word and WM_NOTIFY in
  // the high word; the handler's result reaches the caller through AFX_NOTIFY's result pointer.
  EXPECT_TRUE(t.OnCmdMsg(500, MAKELONG(header.code, WM_NOTIFY), &notify, nullptr));
  EXPECT_EQ(result, 42);
  // One code lower (-13) matches no entry and leaves the recorded calls unchanged.
  header.code = msgmap_test::kItemCode - 1;
  EXPECT_FALSE(t.OnCmdMsg(500, MAKELONG(header.code, WM_NOTIFY), &notify, nullptr));
  EXPECT_EQ(t.calls, (std::vector<std::string>{"notify 500"}));
}

TEST(MessageMap, HandlerInfoOnlyFindsTheOwner) {
  CDerivedTarget t;
  // With handler info supplied, OnCmdMsg only reports where the handler lives in pTarget and calls
  // nothing.
  AFX_CMDHANDLERINFO info{nullptr};
  EXPECT_TRUE(t.OnCmdMsg(101, CN_COMMAND, nullptr, &info));
  EXPECT_EQ(info.pTarget, &t);
  EXPECT_TRUE(t.calls.empty());
}

// Lookups are remembered per class: asked again, after many other keys, the tables answer as
// they did the first time, and a base class answers with its own entries, not with what
// its derived class found.
TEST(MessageMap, RepeatedLookupsAnswerAsTheTablesDo) {
  // FindMessageEntry, which remembers lookups, is checked against WalkMessageMaps, which walks the
  // tables each time. Two rounds over 1000 ids and two codes make the second round answer from
  // what the first stored.
  const AFX_MSGMAP* derived = CDerivedTarget::GetThisMessageMapForTest();
  const AFX_MSGMAP* base = msgmap_test::CBaseTarget::GetThisMessageMapForTest();
  const AFX_MSGMAP_ENTRY* save = afx::FindMessageEntry(derived, WM_COMMAND, CN_COMMAND, 100);
  ASSERT_NE(save, nullptr);
  for (int round = 0; round < 2; ++round) {
    for (UINT id = 0; id < 1000; ++id) {
      for (UINT code : {UINT{CN_COMMAND}, UINT{EN_CHANGE}}) {
        EXPECT_EQ(afx::FindMessageEntry(derived, WM_COMMAND, code, id),
                  afx::WalkMessageMaps(derived, WM_COMMAND, code, id))
            << id;
      }
    }
    EXPECT_EQ(afx::FindMessageEntry(derived, WM_COMMAND, CN_COMMAND, 100), save);
    // The base's entry for 100 is its own, not the derived entry the first lookup found.
    EXPECT_NE(afx::FindMessageEntry(base, WM_COMMAND, CN_COMMAND, 100), save);
    EXPECT_EQ(afx::FindMessageEntry(base, WM_COMMAND, CN_COMMAND, 100),
              afx::WalkMessageMaps(base, WM_COMMAND, CN_COMMAND, 100));
    // 205 falls in the 200 to 209 range, so it finds the same entry as 200.
    EXPECT_EQ(afx::FindMessageEntry(derived, WM_COMMAND, CN_COMMAND, 205),
              afx::FindMessageEntry(derived, WM_COMMAND, CN_COMMAND, 200));
    // kPrivate + 1 appears in no table, so the lookup must give null every round.
    EXPECT_EQ(afx::FindMessageEntry(derived, msgmap_test::kPrivate + 1, 0, 0), nullptr);
  }
  CDerivedTarget t;
  EXPECT_TRUE(t.OnCmdMsg(100, CN_COMMAND, nullptr, nullptr));
  msgmap_test::CBaseTarget b;
  EXPECT_TRUE(b.OnCmdMsg(100, CN_COMMAND, nullptr, nullptr));
  EXPECT_EQ(t.calls, std::vector<std::string>{"derived:save"});
  EXPECT_EQ(b.calls, std::vector<std::string>{"base:save"});
}

TEST(MessageMap, MessagesDispatchThroughTheChain) {
  CDerivedTarget t;
  // MsgCall holds message, wParam 3, lParam 4 and a result of 0 that dispatch overwrites.
  afx::MsgCall call{msgmap_test::kPrivate, 3, 4, 0};
  // kPrivate is mapped only in the base, so dispatch must follow the chain to reach OnPrivate.
  EXPECT_TRUE(afx::DispatchToMap(&t, msgmap_test::kPrivate, 0, 0, call));
  EXPECT_EQ(call.result, 77);
  EXPECT_FALSE(afx::DispatchToMap(&t, msgmap_test::kPrivate + 1, 0, 0, call));
  EXPECT_EQ(t.calls, (std::vector<std::string>{"base:private 3,4"}));
}

}  // namespace
