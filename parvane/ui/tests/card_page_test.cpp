// The business-card page: the MECARD text after every keystroke with one render each, the
// real-content field, the labels by language, and the card read back from its symbol.
#include <desktop/input.h>
#include <desktop/responder.h>

#include <utility>
#include <vector>

#include "parvane/qr/text_conversions.h"
#include "parvane/ui/resource.h"
#include "symbol_reader.h"
#include "tool_window_fixture.h"

namespace {

// Card() is the card page held by Bottom(). Field() reads any of its controls' text by id.
class CardPage : public ToolWindowFixture {
 protected:
  c_card& Card() const { return Bottom().m_cardPage; }
  CString Field(int id) const {
    CString text;
    Card().GetDlgItemText(id, text);
    return text;
  }
  // The real-content field shows the MECARD text that gets encoded.
  CString RealContent() const { return Field(IDC_CARD_REAL_CONTENT); }
  // Types `text` into field `id` key by key; after each key, the card must read as
  // `expected(typed so far)` and exactly one render must have run.
  template <class Expected>
  void TypeKeyByKey(int id, std::u16string_view text, Expected expected) {
    // Clicking the field focuses it, so typed keys go into it.
    Click(*Card().GetDlgItem(id));
    for (size_t n = 1; n <= text.size(); ++n) {
      // One character is typed and the message queue is pumped inside the counted call, so the
      // handlers for that key finish before the count is read.
      const int renders = RendersOf([&] {
        desktop::TypeText(text.substr(n - 1, 1));
        desktop::PumpMessages();
      });
      // expected() receives the prefix typed so far. For "Li 测", key 2 passes "Li".
      const CString want = expected(CString(text.substr(0, n)));
      EXPECT_EQ(RealContent(), want) << "after key " << n;
      EXPECT_EQ(Frame().SelectedText(false), want) << "the render encodes the card";
      EXPECT_EQ(renders, 1) << "after key " << n;
    }
  }
  // Empties field `id` with backspaces, as a user would.
  void Clear(int id) {
    // The caret goes to the end, then one backspace per character. The length is read once, before
    // any key.
    Click(*Card().GetDlgItem(id));
    desktop::InjectKey(VK_END);
    for (int i = Field(id).GetLength(); i > 0; --i) desktop::InjectKey(VK_BACK);
    desktop::PumpMessages();
  }
  // This walks the consecutive ids from the name label to the address label, nine controls. Their
  // order matches kChineseLabels and kEnglishLabels.
  std::vector<CString> Labels() const {
    std::vector<CString> labels;
    for (int id = IDC_CARD_NAME_LABEL; id <= IDC_CARD_ADDRESS_LABEL; ++id)
      labels.push_back(Field(id));
    return labels;
  }
};

// Labels of statics 32441 to 32449.
const std::vector<CString> kChineseLabels = {u"姓名：",     u"电话：",   u"单位：",
                                             u"真实内容：", u"职务：",   u"qq：",
                                             u"http://",    u"E_mail：", u"地址："};
const std::vector<CString> kEnglishLabels = {u"Name:",         u"Phone:",    u"Unit:",
                                             u"Real content:", u"Position:", u"QQ:",
                                             u"http://",       u"E_mail:",   u"Address:"};

// A MECARD text read as its fields: (name, value) with the backslash escapes undone.
std::vector<std::pair<std::u16string, std::u16string>> ParseMecard(const std::u16string& card) {
  // Anything not starting with "MECARD:" gives no fields. A backslash is kept together with the
  // character after it, so an escaped ';' does not end the field. Empty fields, such as the one
  // before the closing ";;", are skipped.
  std::vector<std::pair<std::u16string, std::u16string>> fields;
  const std::u16string head = u"MECARD:";
  if (card.substr(0, head.size()) != head) return fields;
  std::u16string field;
  bool escaped = false;
  for (size_t i = head.size(); i < card.size(); ++i) {
    const char16_t c = card[i];
    if (escaped) {
      field += c;
      escaped = false;
    } else if (c == u'\\') {
      field += c;
      escaped = true;
    } else if (c == u';') {
      if (!field.empty()) {
        std::u16string name, value;
        size_t k = 0;
        // The name runs to the first ':', so "NOTE:QQ:456" gives the name NOTE and the value
        // "QQ:456".
        for (; k < field.size() && field[k] != u':'; ++k) name += field[k];
        // ++k steps past the ':'. If the field has no ':', k already equals the size and the value
        // stays empty.
        for (++k; k < field.size(); ++k) {
          // Each backslash with a character after it is dropped, so the field text "N:a\;b" gives
          // the value "a;b".
          if (field[k] == u'\\' && k + 1 < field.size()) ++k;
          value += field[k];
        }
        fields.emplace_back(name, value);
      }
      field.clear();
    } else {
      field += c;
    }
  }
  return fields;
}

// After the name, typing into QQ adds NOTE:QQ after N. The card keeps ending in ";;".
TEST_F(CardPage, EveryKeystrokeInAFieldRebuildsTheCardAndRendersOnce) {
  Open();
  TypeKeyByKey(IDC_CARD_NAME, u"Li 测",
               [](const CString& typed) { return CString(u"MECARD:N:") + typed + u";;"; });
  EXPECT_TRUE(Frame().m_bHaveSymbol);
  // A second field joins in the card's order, before the name's later neighbours.
  TypeKeyByKey(IDC_CARD_QQ, u"45", [](const CString& typed) {
    return CString(u"MECARD:N:Li 测;NOTE:QQ:") + typed + u";;";
  });
}

TEST_F(CardPage, EachFieldKeyByKeyWithItsPrefix) {
  Open();
  // Each field is paired with the MECARD prefix its value must carry.
  const std::pair<int, const char16_t*> fields[] = {
      {IDC_CARD_NAME, u"N:"},    {IDC_CARD_POSITION, u"TIL:"}, {IDC_CARD_HOME_PAGE, u"URL:"},
      {IDC_CARD_PHONE, u"TEL:"}, {IDC_CARD_QQ, u"NOTE:QQ:"},   {IDC_CARD_EMAIL, u"EMAIL:"},
      {IDC_CARD_UNIT, u"ORG:"},  {IDC_CARD_ADDRESS, u"ADR:"}};
  for (const auto& [id, fieldPrefix] : fields) {
    SCOPED_TRACE(ToUtf8Bytes(fieldPrefix));
    // The second key is a separator, which goes in escaped.
    TypeKeyByKey(id, u"7;", [prefix = fieldPrefix](const CString& typed) {
      // After the first key the value is "7". The ';' that follows must go in as "\;".
      return CString(u"MECARD:") + prefix + (typed.GetLength() == 1 ? u"7" : u"7\\;") + u";;";
    });
    // Each field is cleared before the next one, so the next card holds only that next field.
    Clear(id);
  }
}

// The fields are typed in the form's order, but the card lists them as N, ORG, TIL, TEL, URL,
// EMAIL, ADR, NOTE:QQ.
TEST_F(CardPage, AllEightFieldsGoInTheCardsOrderWhateverTheOrderTyped) {
  Open();
  // Typed in the form's order, row by row.
  const std::pair<int, const char16_t*> typed[] = {
      {IDC_CARD_NAME, u"Wang"},    {IDC_CARD_POSITION, u"CEO"},  {IDC_CARD_HOME_PAGE, u"pd.cn"},
      {IDC_CARD_PHONE, u"138"},    {IDC_CARD_QQ, u"456"},        {IDC_CARD_EMAIL, u"w@pd.cn"},
      {IDC_CARD_UNIT, u"Pandrel"}, {IDC_CARD_ADDRESS, u"Road 1"}};
  for (const auto& [id, text] : typed) {
    const int renders =
        RendersOf([&, field = id, words = text] { TypeInto(Card(), field, words); });
    EXPECT_EQ(renders, static_cast<int>(std::u16string_view(text).size())) << id;
  }
  EXPECT_EQ(RealContent(), CString(u"MECARD:N:Wang;ORG:Pandrel;TIL:CEO;TEL:138;URL:pd.cn;"
                                   u"EMAIL:w@pd.cn;ADR:Road 1;NOTE:QQ:456;;"));
  // m_strMecard holds the same text the real-content field shows.
  EXPECT_EQ(Card().m_strMecard, RealContent());
}

// Each case is typed, checked and cleared again. With every field empty the card is "MECARD:;",
// with one ';' and not two.
TEST_F(CardPage, CardsOfTheEdgeCases) {
  Open();
  struct Case {
    std::vector<std::pair<int, const char16_t*>> fields;
    const char16_t* card;
  } cases[] = {
      {{{IDC_CARD_NAME, u"测试"}}, u"MECARD:N:测试;;"},
      {{{IDC_CARD_NAME, u"Li"}, {IDC_CARD_PHONE, u"123"}, {IDC_CARD_QQ, u"456"}},
       u"MECARD:N:Li;TEL:123;NOTE:QQ:456;;"},
      // Blanks count as filled.
      {{{IDC_CARD_UNIT, u" "}}, u"MECARD:ORG: ;;"},
      // Separators inside a value are escaped, so they cannot end the field.
      {{{IDC_CARD_NAME, u"a;b"}}, u"MECARD:N:a\\;b;;"},
      {{{IDC_CARD_HOME_PAGE, u"http://x.cn"}, {IDC_CARD_EMAIL, u"a,b\\c"}},
       u"MECARD:URL:http\\://x.cn;EMAIL:a\\,b\\\\c;;"},
  };
  for (const Case& c : cases) {
    for (const auto& [id, text] : c.fields) TypeInto(Card(), id, text);
    EXPECT_EQ(RealContent(), CString(c.card));
    for (const auto& [id, text] : c.fields) Clear(id);
    EXPECT_EQ(RealContent(), CString(u"MECARD:;")) << "every field cleared";
  }
}

// Typing over the real content encodes exactly what was typed, one render per key, while the
// contact fields stay. The next contact edit rebuilds the MECARD and replaces the typed text.
TEST_F(CardPage, TheRealContentIsEncodedAsTypedUntilTheNextContactChange) {
  Open();
  TypeInto(Card(), IDC_CARD_NAME, u"Li");
  Click(*Card().GetDlgItem(IDC_CARD_REAL_CONTENT));
  desktop::InjectKey('A', false, true);  // select all, then type over it
  for (const char16_t* typed : {u"h", u"hi", u"hi!"}) {
    const int renders = RendersOf([&] {
      // Only the last character of each string is typed, so the keys are h, i, then !.
      desktop::TypeText(std::u16string_view(typed).substr(std::u16string_view(typed).size() - 1));
      desktop::PumpMessages();
    });
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(Card().m_strRealContent, CString(typed));
    EXPECT_EQ(Frame().SelectedText(false), CString(typed));
  }
  EXPECT_EQ(DecodePreview(Frame().m_preview), std::optional<std::string>("hi!"));
  EXPECT_EQ(Field(IDC_CARD_NAME), CString(u"Li")) << "the fields stay";

  TypeInto(Card(), IDC_CARD_PHONE, u"9");
  EXPECT_EQ(RealContent(), CString(u"MECARD:N:Li;TEL:9;;"));
}

// Values holding ';', ':', ',' and '\' must decode back whole. ParseMecard undoes the escapes and
// expects the card's order N, ORG, EMAIL, ADR, not the typing order.
TEST_F(CardPage, TheSymbolReadsBackAsTheCardWithEveryValueWhole) {
  Open();
  const std::pair<int, std::u16string> typed[] = {{IDC_CARD_NAME, u"王;小明"},
                                                  {IDC_CARD_UNIT, u"Pandrel: QR"},
                                                  {IDC_CARD_ADDRESS, u"Lane 3, Room 5"},
                                                  {IDC_CARD_EMAIL, u"a\\b@pd.cn"}};
  for (const auto& [id, text] : typed) TypeInto(Card(), id, text);
  const std::optional<std::string> decoded = DecodePreview(Frame().m_preview);
  ASSERT_TRUE(decoded.has_value());
  // The decoded bytes are read as UTF-8 and must equal the real-content field.
  EXPECT_EQ(Utf8ToWide(decoded->c_str()), RealContent());
  using Fields = std::vector<std::pair<std::u16string, std::u16string>>;
  EXPECT_EQ(ParseMecard(Utf8ToWide(decoded->c_str()).Str()), (Fields{{u"N", u"王;小明"},
                                                                     {u"ORG", u"Pandrel: QR"},
                                                                     {u"EMAIL", u"a\\b@pd.cn"},
                                                                     {u"ADR", u"Lane 3, Room 5"}}));
}

// A Chinese host gives Chinese labels when the page opens. After that, the options' language radio
// buttons decide the labels.
TEST_F(CardPage, LabelsFollowTheHostAtStartThenTheOptionsLanguage) {
  Open(kChineseHost);
  EXPECT_EQ(Labels(), kChineseLabels) << "the template's captions are replaced at start";
  Click(*Options().GetDlgItem(IDC_LANGUAGE_ENGLISH));
  EXPECT_EQ(Labels(), kEnglishLabels);
  // A tab change relabels by the form's radio buttons as they stand.
  Options().CheckRadioButton(IDC_LANGUAGE_CHINESE, IDC_LANGUAGE_ENGLISH, IDC_LANGUAGE_CHINESE);
  // Changing tabs relabels the fields from the radio state, which was set directly without a
  // click.
  ClickTab(1);
  EXPECT_EQ(Labels(), kChineseLabels);
  Click(*Options().GetDlgItem(IDC_LANGUAGE_ENGLISH));
  // Switching the language to English and back leaves the Chinese labels.
  Click(*Options().GetDlgItem(IDC_LANGUAGE_CHINESE));
  EXPECT_EQ(Labels(), kChineseLabels);
}

TEST_F(CardPage, TheTemplatePlacesEveryFieldAndLabel) {
  Open();
  ExpectTemplateLayout(Card(), {{IDC_CARD_NAME_LABEL, 3, 11, 36, 10},
                                {IDC_CARD_NAME, 41, 7, 57, 14},
                                {IDC_CARD_POSITION_LABEL, 103, 11, 32, 10},
                                {IDC_CARD_POSITION, 139, 7, 54, 14},
                                {IDC_CARD_HOME_PAGE_LABEL, 200, 11, 32, 10},
                                {IDC_CARD_HOME_PAGE, 248, 7, 54, 14},
                                {IDC_CARD_PHONE_LABEL, 3, 32, 34, 10},
                                {IDC_CARD_PHONE, 41, 28, 57, 14},
                                {IDC_CARD_QQ_LABEL, 104, 32, 23, 10},
                                {IDC_CARD_QQ, 138, 28, 55, 14},
                                {IDC_CARD_EMAIL_LABEL, 202, 32, 32, 10},
                                {IDC_CARD_EMAIL, 247, 28, 55, 14},
                                {IDC_CARD_UNIT_LABEL, 3, 53, 34, 10},
                                {IDC_CARD_UNIT, 43, 49, 104, 14},
                                {IDC_CARD_ADDRESS_LABEL, 157, 53, 38, 10},
                                {IDC_CARD_ADDRESS, 200, 49, 102, 14},
                                {IDC_CARD_REAL_CONTENT_LABEL, 3, 72, 67, 10},
                                {IDC_CARD_REAL_CONTENT, 73, 68, 230, 14}});
}

// The screen's pixels over the card page's labels, row after row.
std::vector<COLORREF> LabelPixels(const CWnd& page) {
  // The pixels under each label's window rectangle are gathered in id order, so two vectors match
  // only if every label looks the same.
  std::vector<COLORREF> pixels;
  for (int id = IDC_CARD_NAME_LABEL; id <= IDC_CARD_ADDRESS_LABEL; ++id) {
    CRect label;
    page.GetDlgItem(id)->GetWindowRect(&label);
    const std::vector<COLORREF> more = ScreenPixels(label);
    pixels.insert(pixels.end(), more.begin(), more.end());
  }
  return pixels;
}

TEST_F(CardPage, RelabellingRedrawsTheLabelsAtOnce) {
  Open(kChineseHost);
  // Pending paints run first, so the baseline shows the Chinese labels as drawn.
  desktop::PumpMessages();
  const std::vector<COLORREF> chinese = LabelPixels(Card());
  Options().CheckRadioButton(IDC_LANGUAGE_CHINESE, IDC_LANGUAGE_ENGLISH, IDC_LANGUAGE_ENGLISH);
  // No message runs between the relabelling and the look at the screen.
  Card().RelabelCardFields();
  const std::vector<COLORREF> relabelled = LabelPixels(Card());
  EXPECT_FALSE(relabelled == chinese) << "the screen still shows the old labels";
  // A forced full repaint must leave the same pixels, showing the relabel already drew the final
  // look.
  Card().RedrawWindow(nullptr, nullptr,
                      RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  EXPECT_TRUE(LabelPixels(Card()) == relabelled) << "as a full repaint draws them";
}

TEST_F(CardPage, AHostThatIsNotChineseKeepsTheLabelsEnglish) {
  // For an English host, or a host that reports 0, the labels stay English whatever the radio
  // buttons or tab changes say. No message box appears, and Close() lets the next Open() start
  // fresh.
  for (LONG language : {kEnglishHost, LONG{0}}) {  // 0: the host cannot tell its language
    SCOPED_TRACE(language);
    Open(language);
    EXPECT_EQ(Labels(), kEnglishLabels);
    Click(*Options().GetDlgItem(IDC_LANGUAGE_CHINESE));
    EXPECT_EQ(Labels(), kEnglishLabels);
    ClickTab(0);
    Options().CheckRadioButton(IDC_LANGUAGE_CHINESE, IDC_LANGUAGE_ENGLISH, IDC_LANGUAGE_CHINESE);
    ClickTab(1);
    EXPECT_EQ(Labels(), kEnglishLabels);
    EXPECT_TRUE(desktop::MessageBoxes().empty()) << "nothing is said";
    Close();
  }
}

}  // namespace
