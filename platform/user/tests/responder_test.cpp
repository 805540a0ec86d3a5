// Message boxes and folder requests answered by the responder.
#include "desktop_fixture.h"

#include <desktop/responder.h>

namespace desktop_test {
namespace {

class ResponderTest : public DesktopTest {};

TEST_F(ResponderTest, EveryBoxIsRecordedAndAnsweredWithItsFirstButton) {
  struct Case {
    UINT style;
    int answer;
  };
  // Each style's first button is the expected answer; MB_CANCELTRYCONTINUE starts with Cancel, so
  // the answer is IDCANCEL.
  const Case cases[] = {
      {MB_OK | MB_ICONINFORMATION, IDOK},
      {MB_OKCANCEL, IDOK},
      {MB_YESNO, IDYES},
      {MB_YESNOCANCEL, IDYES},
      {MB_RETRYCANCEL, IDRETRY},
      {MB_ABORTRETRYIGNORE, IDABORT},
      {MB_CANCELTRYCONTINUE, IDCANCEL},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MessageBoxW(nullptr, u"text", u"caption", c.style), c.answer);
  // Every call is recorded in call order, so the first record holds the first case's style and
  // text.
  ASSERT_EQ(desktop::MessageBoxes().size(), std::size(cases));
  EXPECT_EQ(desktop::MessageBoxes()[0].style, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
  EXPECT_EQ(desktop::MessageBoxes()[0].text, u"text");
}

TEST_F(ResponderTest, ScriptedAnswersComeInOrderAndSeeTheBox) {
  // Scripted answers are used first in, first out: a fixed id answers the first box, and a
  // callback that receives the box's record answers the second.
  desktop::ScriptMessageBoxAnswer(IDNO);
  std::u16string seenCaption;
  desktop::ScriptMessageBoxAnswer([&](const desktop::MessageBoxRecord& box) {
    seenCaption = box.caption;
    return IDCANCEL;
  });
  EXPECT_EQ(MessageBoxW(nullptr, u"a", u"请联系Pandrel：", MB_YESNO), IDNO);
  EXPECT_EQ(MessageBoxW(nullptr, u"b", u"second", MB_OKCANCEL), IDCANCEL);
  EXPECT_EQ(seenCaption, u"second");
  // With the script used up, the first button answers again, and a null caption is recorded as
  // Error.
  EXPECT_EQ(MessageBoxW(nullptr, u"c", nullptr, MB_OK), IDOK);
  EXPECT_EQ(desktop::MessageBoxes().back().caption, u"Error");
}

TEST_F(ResponderTest, AnAnswerThatIsNotAButtonIsATestMistake) {
  // IDYES is not a button of MB_OK, so the responder throws rather than answer.
  desktop::ScriptMessageBoxAnswer(IDYES);
  EXPECT_THROW(MessageBoxW(nullptr, u"x", u"y", MB_OK), desktop::ResponderError);
}

TEST_F(ResponderTest, AnsiBoxesAreRecordedAsUnicode) {
  RegisterTestClass();
  HWND owner = MakeTopLevel(WS_POPUP, {0, 0, 10, 10});
  // "请" in the GBK code page.
  EXPECT_EQ(MessageBoxA(owner, "\xC7\xEB ok", "cap", MB_OK), IDOK);
  // The ANSI text is recorded converted to UTF-16, and the owner handle is kept.
  ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
  EXPECT_EQ(desktop::MessageBoxes()[0].text, u"请 ok");
  EXPECT_EQ(desktop::MessageBoxes()[0].owner, owner);
}

TEST_F(ResponderTest, FolderRequestsAreCancelledUnlessScripted) {
  // With nothing scripted, a folder request is cancelled but still recorded. The scripted path
  // answers the second request, so two records exist.
  EXPECT_FALSE(desktop::AnswerFolderRequest(nullptr, u"Pick").has_value());
  desktop::ScriptFolderAnswer(u"c:\\pandrel");
  EXPECT_EQ(desktop::AnswerFolderRequest(nullptr, u"Pick again"),
            std::optional<std::u16string>(u"c:\\pandrel"));
  ASSERT_EQ(desktop::FolderRequests().size(), 2u);
  EXPECT_EQ(desktop::FolderRequests()[1].title, u"Pick again");
}

TEST_F(ResponderTest, BeepsAreCounted) {
  // Reading the count first keeps the check independent of any beeps made earlier.
  const int before = desktop::Beeps();
  MessageBeep(MB_OK);
  EXPECT_EQ(desktop::Beeps(), before + 1);
}

}  // namespace
}  // namespace desktop_test
