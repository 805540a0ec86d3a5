// The framework's pre-translation: a message taken from the queue is offered to the
// PreTranslateMessage of each framework window from its target up the parent chain, and a
// window that takes it keeps it from being dispatched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_windows.h"

namespace pretranslate_test {

std::vector<std::string> gLog;

class CLevel : public CWnd {
 public:
  explicit CLevel(std::string name, bool takes = false) : name_(std::move(name)), takes_(takes) {}
  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message != WM_KEYDOWN) return FALSE;
    gLog.push_back("pre " + name_);
    return takes_;
  }

 protected:
  afx_msg void OnKeyDown(UINT, UINT, UINT) { gLog.push_back("key " + name_); }

  DECLARE_MESSAGE_MAP()

 private:
  std::string name_;
  bool takes_;
};

BEGIN_MESSAGE_MAP(CLevel, CWnd)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

}  // namespace pretranslate_test

namespace {

using pretranslate_test::CLevel;
using pretranslate_test::gLog;

struct Tree {
  explicit Tree(bool topTakes) : top("top", topTakes), leaf("leaf") {
    top.CreateEx(0, AfxRegisterWndClass(0), u"top", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                 nullptr);
    middle = afx_test::CreateChild(top.m_hWnd, AfxRegisterWndClass(0), 1);  // no framework object
    leaf.Create(nullptr, u"leaf", WS_VISIBLE, CRect(0, 0, 20, 20), CWnd::FromHandle(middle), 2);
  }
  CLevel top;
  HWND middle = nullptr;
  CLevel leaf;
};

void PumpOneKey(HWND target) {
  PostMessageW(target, WM_KEYDOWN, VK_TAB, 0);
  ASSERT_TRUE(AfxPumpMessage());
}

TEST(PreTranslate, OfferedFromTheTargetUpTheParents) {
  gLog.clear();
  Tree tree(false);
  PumpOneKey(tree.leaf.m_hWnd);
  EXPECT_EQ(gLog, (std::vector<std::string>{"pre leaf", "pre top", "key leaf"}));
}

TEST(PreTranslate, ATakenMessageIsNotDispatched) {
  gLog.clear();
  Tree tree(true);
  PumpOneKey(tree.leaf.m_hWnd);
  EXPECT_EQ(gLog, (std::vector<std::string>{"pre leaf", "pre top"}));
  MSG msg;
  msg.hwnd = tree.leaf.m_hWnd;
  msg.message = WM_KEYDOWN;
  EXPECT_TRUE(AfxPreTranslateMessage(&msg));  // what a hook procedure asks
}

}  // namespace
