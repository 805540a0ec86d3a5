/*
 * Compiles the preprocessed script into resources: Compile runs the Preprocessor, tokenizes its
 * lines with the resulting macros and hands the tokens to Parser, a recursive-descent reader of
 * statements. Each statement adds CompiledResource records in script order, except string tables,
 * which are gathered per language and id and built into blocks after the last statement. Numeric
 * operands share one expression grammar whose StyleValue carries both set bits and NOT-cleared
 * bits, so styles can remove bits from defaults. Resource files are looked up beside the script
 * and in the include folders, and each one found joins the shared file set.
 */
#include "script_compiler.h"

#include <cctype>
#include <optional>

#include "byte_writer.h"
#include "constants.h"
#include "dialog_init.h"
#include "dialog_template.h"
#include "icon_file.h"
#include "lexer.h"
#include "preprocessor.h"
#include "string_table.h"
#include "text_source.h"

namespace rc {
namespace {

constexpr uint32_t kChildVisible = 0x40000000 | 0x10000000;
constexpr uint32_t kTabStop = 0x00010000, kGroup = 0x00020000, kBorder = 0x00800000;
constexpr uint32_t kDialogDefault =
    0x80000000 | 0x00800000 | 0x00080000;  // popup, border, system menu
constexpr uint32_t kCaption = 0x00C00000, kSetFont = 0x40;

// A style value: bits set, and bits a NOT clears from the defaults.
struct StyleValue {
  uint32_t set = 0;
  uint32_t cleared = 0;
  // Cleared bits win over both defaults and set bits: with defaults 0x7, "NOT 0x2 | 0x8" gives set
  // 0x8 and cleared 0x2, and Apply returns 0xD.
  uint32_t Apply(uint32_t defaults) const { return (defaults | set) & ~cleared; }
};

// One row per control keyword: its window class, the style bits added to child and visible, and
// whether a text operand comes before the id.
struct ControlKind {
  const char* keyword;
  const char16_t* windowClass;
  uint32_t defaultStyle;
  bool hasText;
};

constexpr ControlKind kControlKinds[] = {
    {"LTEXT", u"Static", 0x0 | kGroup, true},
    {"RTEXT", u"Static", 0x2 | kGroup, true},
    {"CTEXT", u"Static", 0x1 | kGroup, true},
    {"PUSHBUTTON", u"Button", 0x0 | kTabStop, true},
    {"DEFPUSHBUTTON", u"Button", 0x1 | kTabStop, true},
    {"PUSHBOX", u"Button", 0xA | kTabStop, true},
    {"CHECKBOX", u"Button", 0x2 | kTabStop, true},
    {"AUTOCHECKBOX", u"Button", 0x3 | kTabStop, true},
    {"RADIOBUTTON", u"Button", 0x4 | kTabStop, true},
    {"AUTORADIOBUTTON", u"Button", 0x9 | kTabStop, true},
    {"STATE3", u"Button", 0x5 | kTabStop, true},
    {"AUTO3STATE", u"Button", 0x6 | kTabStop, true},
    {"GROUPBOX", u"Button", 0x7, true},
    {"ICON", u"Static", 0x3, true},
    {"EDITTEXT", u"Edit", 0x0 | kBorder | kTabStop, false},
    {"COMBOBOX", u"ComboBox", 0x1 | kTabStop, false},
    {"LISTBOX", u"ListBox", 0x1 | kBorder, false},
    {"SCROLLBAR", u"ScrollBar", 0x0, false},
};

// Narrow text in data statements is written in the machine's ANSI code page, the one the
// framework reads it back with.
constexpr unsigned kAnsiCodePage = 936;

// Load and memory options are accepted and dropped; SkipLoadOptions takes them in any order and
// number.
const char* const kLoadOptions[] = {"PRELOAD", "LOADONCALL", "MOVEABLE", "DISCARDABLE", "PURE",
                                    "IMPURE",  "FIXED",      "SHARED",   "NONSHARED"};

// Only ASCII a to z are raised; any other character, é for one, is kept as it is.
std::u16string Upper(std::u16string text) {
  for (auto& c : text) c = (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
  return text;
}

class Parser {
 public:
  Parser(std::vector<Token> tokens, std::filesystem::path scriptFolder,
         std::vector<std::filesystem::path> includeDirs, std::set<std::filesystem::path>& files)
      : tokens_(std::move(tokens)),
        scriptFolder_(std::move(scriptFolder)),
        includeDirs_(std::move(includeDirs)),
        files_(files) {}

  // Statements run until the End token; string blocks are appended after every other resource,
  // ordered by language, then block. resources_ is moved out at the end.
  std::vector<CompiledResource> Run() {
    while (Peek().kind != Token::Kind::End) AtPlace(Peek().where, [this] { Statement(); });
    for (const auto& [language, strings] : strings_) {
      for (auto& [block, data] : BuildStringBlocks(strings)) {
        resources_.push_back(CompiledResource{ResourceKey::Number(types::String),
                                              ResourceKey::Number(block), language,
                                              std::move(data)});
      }
    }
    return std::move(resources_);
  }

 private:
  // ---- tokens ----
  const Token& Peek(std::size_t ahead = 0) const {
    // Clamps to the last token, so looking past the end yields it again instead of reading out of
    // range; Next never advances beyond it, which lets loops stop at End.
    return tokens_[std::min(pos_ + ahead, tokens_.size() - 1)];
  }
  const Token& Next() {
    const Token& token = Peek();
    if (pos_ < tokens_.size() - 1) ++pos_;
    return token;
  }
  [[noreturn]] void Fail(const std::string& what) const { throw CompileError(Peek().where, what); }
  void Expect(const char* punct) {
    if (!Peek().Is(punct)) Fail(std::string("'") + punct + "' expected");
    Next();
  }
  bool Accept(const char* punct) {
    if (!Peek().Is(punct)) return false;
    Next();
    return true;
  }
  void ExpectWord(const char* word) {
    if (!Peek().IsWord(word)) Fail(std::string(word) + " expected");
    Next();
  }
  // Adjacent string tokens are joined, so "ab" "cd" reads as u"abcd".
  std::u16string String() {
    if (Peek().kind != Token::Kind::String) Fail("a string expected");
    std::u16string text = Utf16FromUtf8(Next().text);
    while (Peek().kind == Token::Kind::String)
      text += Utf16FromUtf8(Next().text);  // adjacent strings join
    return text;
  }

  // ---- expressions ----
  // Parentheses and unary operators nest at most this deep, so that no script exhausts the
  // stack.
  static constexpr int kMaxNesting = 128;
  // Holds one level of nesting for its lifetime and fails past kMaxNesting; the destructor undoes
  // the count on every way out, including a throw from a deeper level.
  class Nested {
   public:
    explicit Nested(Parser& parser) : parser_(parser) {
      if (++parser_.nesting_ > kMaxNesting)
        parser_.Fail("an expression nested more than " + std::to_string(kMaxNesting) + " deep");
    }
    ~Nested() { --parser_.nesting_; }
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;

   private:
    Parser& parser_;
  };

  // NOT turns its operand's set bits into cleared bits and sets none, so "NOT 0x10" removes 0x10
  // from whatever defaults Apply later gets; it takes one unary operand, so "NOT 1 | 2" clears
  // only 1.
  StyleValue Primary() {
    const Token& token = Peek();
    if (token.IsWord("NOT")) {
      Nested nested(*this);
      Next();
      return StyleValue{0, Unary().set};
    }
    if (Accept("(")) {
      Nested nested(*this);
      StyleValue value = Or();
      Expect(")");
      return value;
    }
    if (token.kind == Token::Kind::Number) {
      // An L suffix on any number of the expression marks the whole value as 32 bits; the flag
      // stays set until DataNumber resets it.
      longNumber_ = longNumber_ || token.longNumber;
      return StyleValue{Next().number, 0};
    }
    if (token.kind == Token::Kind::Identifier) {
      // A name is accepted only when KnownConstant gives it a value; otherwise the compile fails
      // here.
      if (const auto constant = KnownConstant(token.text)) {
        Next();
        return StyleValue{*constant, 0};
      }
      Fail("unknown name " + token.text + " (define it, or include the header that does)");
    }
    Fail("a number expected");
  }
  // Arithmetic is unsigned 32-bit, so "-1" and "~0" are both 0xFFFFFFFF; a unary + is read and
  // dropped.
  StyleValue Unary() {
    if (Peek().Is("-") || Peek().Is("~") || Peek().Is("+")) {
      Nested nested(*this);
      if (Accept("-")) return StyleValue{0u - Unary().set, 0};
      if (Accept("~")) return StyleValue{~Unary().set, 0};
      Next();
      return Unary();
    }
    return Primary();
  }
  // *, /, +, - and & combine set bits only: the left operand keeps its cleared bits and the right
  // operand's are dropped.
  StyleValue Product() {
    StyleValue value = Unary();
    for (;;) {
      if (Accept("*")) {
        value.set *= Unary().set;
      } else if (Peek().Is("/")) {
        Next();
        const uint32_t divisor = Unary().set;
        if (divisor == 0) Fail("a division by zero");
        value.set /= divisor;
      } else {
        return value;
      }
    }
  }
  StyleValue Sum() {
    StyleValue value = Product();
    for (;;) {
      if (Accept("+")) {
        value.set += Product().set;
      } else if (Accept("-")) {
        value.set -= Product().set;
      } else {
        return value;
      }
    }
  }
  // & binds looser than + and - but tighter than |, so "1 + 2 & 3" is (1+2)&3, which is 3.
  StyleValue And() {
    StyleValue value = Sum();
    while (Accept("&")) value.set &= Sum().set;
    return value;
  }
  // A right operand's set bits undo any earlier NOT of them and its cleared bits remove them from
  // what is set so far, so the last mention of a bit wins: "NOT 4 | 4" ends with 4 set and nothing
  // cleared.
  StyleValue Or() {
    StyleValue value = And();
    while (Accept("|")) {
      const StyleValue right = And();
      value.set = (value.set & ~right.cleared) | right.set;
      value.cleared = (value.cleared | right.cleared) & ~right.set;
    }
    return value;
  }
  // The plain value of an expression; any NOT-cleared bits are dropped.
  uint32_t Number() { return Or().set; }

  // A resource name or type: a number, a quoted text or a bare word (upper-cased).
  ResourceKey Key() {
    const Token& token = Peek();
    if (token.kind == Token::Kind::String)
      return ResourceKey::Text(Upper(Utf16FromUtf8(Next().text)));
    // A bare word with no known value becomes a text name, "MyIcon" giving MYICON; a known name is
    // read as a number expression.
    if (token.kind == Token::Kind::Identifier && !KnownConstant(token.text)) {
      return ResourceKey::Text(Upper(Utf16FromUtf8(Next().text)));
    }
    const uint32_t number = Number();
    // Negative values wrap above 0xFFFF in 32 bits and are refused too.
    if (number > 0xFFFF) Fail("a resource number above 65535");
    return ResourceKey::Number(static_cast<uint16_t>(number));
  }

  // A quoted text keeps its case and joins adjacent strings; a bare word goes through Key and is
  // upper-cased, and a number becomes an ordinal.
  NameOrOrdinal TextOrOrdinal() {
    if (Peek().kind == Token::Kind::String)
      return NameOrOrdinal{NameOrOrdinal::Kind::Text, 0, String()};
    const ResourceKey key = Key();
    if (key.isNumber) return NameOrOrdinal{NameOrOrdinal::Kind::Ordinal, key.number, {}};
    return NameOrOrdinal{NameOrOrdinal::Kind::Text, 0, key.text};
  }

  // ---- files ----
  std::filesystem::path ResourceFile(const std::string& name) {
    std::string relative = name;
    // Backslashes become forward slashes, so "res\app.ico" is tried as the path "res/app.ico".
    for (auto& c : relative) c = c == '\\' ? '/' : c;
    // A relative name is tried beside the main script, even when an included .rc2 names it, then
    // in each -I folder; an absolute name is tried as it stands.
    std::vector<std::filesystem::path> folders{scriptFolder_};
    folders.insert(folders.end(), includeDirs_.begin(), includeDirs_.end());
    for (const auto& folder : folders) {
      const auto candidate = std::filesystem::path(relative).is_absolute()
                                 ? std::filesystem::path(relative)
                                 : folder / relative;
      std::error_code error;  // a name the system refuses (too long, say) is not found
      if (std::filesystem::is_regular_file(candidate, error)) {
        // Only files actually found join the shared set used for the dependency file.
        files_.insert(std::filesystem::absolute(candidate).lexically_normal());
        return candidate;
      }
    }
    Fail("cannot find the file " + name);
  }
  // The operand must be one string token, and adjacent strings are not joined here.
  std::vector<uint8_t> FileOperand() {
    if (Peek().kind != Token::Kind::String) Fail("a file name expected");
    const std::string name = Next().text;
    return ReadBinaryFile(ResourceFile(name));
  }

  // ---- statements ----
  void Statement() {
    // LANGUAGE here sets the default for all later statements; a LANGUAGE inside a dialog or
    // string table applies to that one alone.
    if (Peek().IsWord("LANGUAGE")) {
      Next();
      language_ = Language();
      return;
    }
    if (Peek().IsWord("STRINGTABLE")) {
      Next();
      return StringTable();
    }
    const ResourceKey name = Key();
    const Token& type = Peek();
    // A copy of the default: Dialog may change it through its LANGUAGE option, and add captures it
    // by reference, so the dialog is stored under its own language.
    uint16_t language = language_;
    auto add = [&](ResourceKey t, std::vector<uint8_t> data) {
      resources_.push_back(CompiledResource{std::move(t), name, language, std::move(data)});
    };
    if (type.IsWord("DIALOGEX") || type.IsWord("DIALOG")) {
      Next();
      return add(ResourceKey::Number(types::kDialog), Dialog(language));
    }
    if (type.IsWord("DLGINIT")) {
      Next();
      return add(ResourceKey::Number(types::kDlgInit), DialogInit());
    }
    if (type.IsWord("MENU") || type.IsWord("MENUEX") || type.IsWord("ACCELERATORS") ||
        type.IsWord("VERSIONINFO") || type.IsWord("TOOLBAR") || type.IsWord("TEXTINCLUDE") ||
        type.IsWord("DESIGNINFO")) {
      Fail("the " + type.text + " statement is not supported by this compiler");
    }
    ResourceKey typeKey;
    // A keyword type is consumed here; anything else goes through Key, so "MyType" becomes the
    // text type MYTYPE and 300 the numeric type 300.
    if (const auto predefined = PredefinedType(type)) {
      typeKey = ResourceKey::Number(*predefined);
      Next();
    } else {
      typeKey = Key();
    }
    SkipLoadOptions();
    const bool image = typeKey == ResourceKey::Number(types::kBitmap) ||
                       typeKey == ResourceKey::Number(types::kIcon) ||
                       typeKey == ResourceKey::Number(types::kCursor);
    // Data between BEGIN and END is allowed for any type except bitmap, icon and cursor, which
    // need an image file.
    if (Peek().IsWord("BEGIN")) {
      if (image)
        Fail("the " + type.text + " statement takes a file, not data written in the script");
      return add(typeKey, RawData());
    }
    // The file name is taken before FileOperand consumes its token, for the error messages below.
    const std::string fileName = Peek().text;
    std::vector<uint8_t> data = FileOperand();
    if (typeKey == ResourceKey::Number(types::kBitmap)) {
      // A bitmap file must start with 'B', 'M' and hold at least the 14-byte file header, which is
      // then removed.
      if (data.size() < 14 || data[0] != 'B' || data[1] != 'M')
        Fail(fileName + " is not a bitmap file");
      data.erase(data.begin(),
                 data.begin() + 14);  // the module keeps the bitmap without its file header
      return add(typeKey, std::move(data));
    }
    if (typeKey == ResourceKey::Number(types::kIcon) ||
        typeKey == ResourceKey::Number(types::kCursor)) {
      const bool cursor = typeKey.number == types::kCursor;
      // Icons and cursors are numbered by separate counters that run across the whole script: if
      // the first icon file holds three images they become icons 1, 2 and 3, and the next icon
      // file starts at 4; the group resource takes the statement's name.
      uint16_t& nextId = cursor ? nextCursorId_ : nextIconId_;
      SplitIcon split = SplitIconFile(data, cursor, nextId, fileName);
      for (auto& picture : split.images) {
        resources_.push_back(
            CompiledResource{typeKey, ResourceKey::Number(nextId++), language, std::move(picture)});
      }
      return add(ResourceKey::Number(cursor ? types::kGroupCursor : types::kGroupIcon),
                 std::move(split.group));
    }
    // RCDATA, HTML, MANIFEST and user types keep the file's bytes unchanged.
    add(typeKey, std::move(data));
  }

  // Data written in the script, BEGIN to END, items separated by optional commas: a number
  // is a 16-bit word (32 bits with an L suffix), "text" its bytes in the ANSI code page and
  // L"text" its UTF-16 words, neither with a terminator ("\000" writes one).
  std::vector<uint8_t> RawData() {
    ExpectWord("BEGIN");
    ByteWriter out;
    while (!Peek().IsWord("END")) {
      // Without END the parse fails at the last token instead of looping, since Peek keeps
      // returning it.
      if (Peek().kind == Token::Kind::End) Fail("END expected");
      if (Peek().kind == Token::Kind::String) {
        DataString(Next(), out);
      } else {
        DataNumber(out);
      }
      // Commas between items are optional, so "1 2" and "1, 2" write the same bytes.
      Accept(",");
    }
    Next();
    return out.Take();
  }

  // Escaped pieces of a narrow string go out byte for byte, and every other piece is converted
  // from UTF-8 to the ANSI code page.
  void DataString(const Token& token, ByteWriter& out) {
    if (token.wide) {
      for (char16_t c : Utf16FromUtf8(token.text)) out.Word(c);
      return;
    }
    for (const auto& piece : token.pieces) {
      if (piece.escaped) {
        out.Bytes(std::vector<uint8_t>(piece.bytes.begin(), piece.bytes.end()));
        continue;
      }
      std::string bytes;
      try {
        bytes = FromUtf8(piece.bytes, kAnsiCodePage);
      } catch (const CompileError&) {
        // The conversion error is replaced by one at the string's own place that names the code
        // page and points to a wide string.
        throw CompileError(
            token.where, "the text \"" + token.text + "\" has characters code page " +
                             std::to_string(kAnsiCodePage) + " cannot write; write it as L\"...\"");
      }
      out.Bytes(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
  }

  // A word, or a double word when one of its numbers has an L suffix. A word takes -32768
  // to 65535; more is refused rather than cut.
  void DataNumber(ByteWriter& out) {
    const Location where = Peek().where;
    // Reset per item, so one L number widens only its own item.
    longNumber_ = false;
    const uint32_t value = Number();
    if (longNumber_) return out.Dword(value);
    // Values from 0x10000 to 0xFFFF7FFF are refused: "65535" writes 0xFFFF and "-1" wraps to
    // 0xFFFFFFFF and writes 0xFFFF, but "70000" fails, as does "-32769", which wraps to
    // 0xFFFF7FFF.
    if (value > 0xFFFF && value < 0xFFFF8000u) {
      throw CompileError(where, "the number " + std::to_string(value) +
                                    " does not fit in 16 bits (write it with an L suffix)");
    }
    out.Word(static_cast<uint16_t>(value));
  }

  // <name> DLGINIT BEGIN <control id>, <message>, <byte count>, 0, <data>, ... 0 END
  std::vector<uint8_t> DialogInit() {
    SkipLoadOptions();
    // Errors are placed where the data begins, since DialogInitProblem sees only the bytes.
    const Location where = Peek().where;
    std::vector<uint8_t> data = RawData();
    if (const auto problem = DialogInitProblem(data))
      throw CompileError(where, "DLGINIT: " + *problem);
    return data;
  }

  // The types written as keywords whose data comes from a file.
  static std::optional<uint16_t> PredefinedType(const Token& token) {
    static const struct {
      const char* keyword;
      uint16_t type;
    } kTypes[] = {{"BITMAP", types::kBitmap}, {"ICON", types::kIcon},
                  {"CURSOR", types::kCursor}, {"RCDATA", types::kRcData},
                  {"HTML", types::kHtml},     {"MANIFEST", types::kManifest}};
    for (const auto& known : kTypes) {
      if (token.IsWord(known.keyword)) return known.type;
    }
    return std::nullopt;
  }

  // Repeats until a whole pass over kLoadOptions matches nothing, so options in any order,
  // repeated or not, are all skipped.
  void SkipLoadOptions() {
    for (bool again = true; again;) {
      again = false;
      for (const char* option : kLoadOptions) {
        if (Peek().IsWord(option)) {
          Next();
          again = true;
        }
      }
    }
  }

  // The sublanguage is shifted left by 10 over the primary: "LANGUAGE 9, 1" gives (1 << 10) | 9 =
  // 0x409.
  uint16_t Language() {
    const uint32_t primary = Number();
    Expect(",");
    const uint32_t sub = Number();
    return static_cast<uint16_t>((sub << 10) | primary);
  }

  // Options before BEGIN may set a language for this table alone; CHARACTERISTICS and VERSION
  // values are read and discarded.
  void StringTable() {
    SkipLoadOptions();
    uint16_t language = language_;
    while (!Peek().IsWord("BEGIN")) {
      if (Peek().IsWord("LANGUAGE")) {
        Next();
        language = Language();
      } else if (Peek().IsWord("CHARACTERISTICS") || Peek().IsWord("VERSION")) {
        Next();
        Number();
      } else {
        Fail("BEGIN expected");
      }
    }
    Next();
    // Tables of one language share one map, so an id may appear in only one of them; Run builds
    // the blocks from the merged map.
    auto& strings = strings_[language];
    while (!Peek().IsWord("END")) {
      if (Peek().kind == Token::Kind::End) Fail("END expected");
      const uint32_t id = Number();
      if (id > 0xFFFF) Fail("a string id above 65535");
      // The comma between id and text is optional.
      Accept(",");
      const std::u16string text = String();
      if (!strings.emplace(static_cast<uint16_t>(id), text).second)
        Fail("the string id " + std::to_string(id) + " is used twice");
    }
    Next();
  }

  // Position and size are cast to 16 bits, and a fifth number after a comma is the help id. Each
  // option word is consumed by Next before it is matched, so a missing BEGIN ends with an
  // unknown-option error at the last token.
  std::vector<uint8_t> Dialog(uint16_t& language) {
    DialogSpec dialog;
    dialog.x = static_cast<int16_t>(Number());
    Expect(",");
    dialog.y = static_cast<int16_t>(Number());
    Expect(",");
    dialog.cx = static_cast<int16_t>(Number());
    Expect(",");
    dialog.cy = static_cast<int16_t>(Number());
    if (Accept(",")) dialog.helpId = Number();
    SkipLoadOptions();
    bool hasStyle = false, hasCaption = false;
    while (!Peek().IsWord("BEGIN")) {
      const Token& option = Next();
      if (option.IsWord("STYLE")) {
        // STYLE applies to empty defaults, so a NOT inside it clears nothing; without STYLE the
        // default style below is used.
        dialog.style = Or().Apply(0);
        hasStyle = true;
      } else if (option.IsWord("EXSTYLE")) {
        dialog.exStyle = Number();
      } else if (option.IsWord("CAPTION")) {
        dialog.title = String();
        hasCaption = true;
      } else if (option.IsWord("FONT")) {
        DialogFont font;
        font.pointSize = static_cast<uint16_t>(Number());
        Expect(",");
        font.typeface = String();
        if (Accept(",")) font.weight = static_cast<uint16_t>(Number());
        if (Accept(",")) font.italic = static_cast<uint8_t>(Number());
        if (Accept(",")) font.charset = static_cast<uint8_t>(Number());
        dialog.font = font;
      } else if (option.IsWord("MENU")) {
        dialog.menu = TextOrOrdinal();
      } else if (option.IsWord("CLASS")) {
        dialog.windowClass = TextOrOrdinal();
      } else if (option.IsWord("LANGUAGE")) {
        language = Language();
      } else if (option.IsWord("CHARACTERISTICS") || option.IsWord("VERSION")) {
        Number();
      } else {
        throw CompileError(option.where, "unknown dialog option " + option.text);
      }
    }
    Next();
    if (!hasStyle) dialog.style = kDialogDefault;
    // Caption and font bits are added after STYLE, so they are set even when the written style
    // leaves them out.
    if (hasCaption) dialog.style |= kCaption;
    if (dialog.font) dialog.style |= kSetFont;
    while (!Peek().IsWord("END")) {
      if (Peek().kind == Token::Kind::End) Fail("END expected");
      dialog.controls.push_back(Control());
    }
    Next();
    return BuildDialogTemplate(dialog);
  }

  // The keyword is consumed first, so an unknown or misplaced word fails at its own location.
  DialogControl Control() {
    const Token& keyword = Next();
    DialogControl control;
    if (keyword.IsWord("CONTROL")) {
      control.title = TextOrOrdinal();
      Expect(",");
      control.id = Number();
      Expect(",");
      if (Peek().kind != Token::Kind::String) Fail("a control class name expected");
      control.windowClass = ControlClass(String());
      Expect(",");
      // The generic form's style starts from child and visible, so a NOT of the visible bit can
      // hide the control.
      control.style = Or().Apply(kChildVisible);
      Expect(",");
      Rectangle(control, true);
      if (Accept(",")) control.exStyle = Number();
      if (Accept(",")) control.helpId = Number();
      return control;
    }
    const ControlKind* kind = nullptr;
    for (const auto& candidate : kControlKinds) {
      if (keyword.IsWord(candidate.keyword)) kind = &candidate;
    }
    if (kind == nullptr)
      throw CompileError(keyword.where, "unknown control statement " + keyword.text);
    control.windowClass = ControlClass(kind->windowClass);
    if (kind->hasText) {
      control.title = TextOrOrdinal();
      Expect(",");
    }
    control.id = Number();
    Expect(",");
    const bool icon = keyword.IsWord("ICON");
    // ICON may leave out its size; every other keyword needs all four numbers.
    Rectangle(control, !icon);
    // Without a style operand the control gets child, visible and its kind's default; a written
    // style adds to those, and a NOT of, say, PUSHBUTTON's tab-stop bit removes it.
    control.style = kChildVisible | kind->defaultStyle;
    if (Accept(",")) control.style = Or().Apply(kChildVisible | kind->defaultStyle);
    if (Accept(",")) control.exStyle = Number();
    if (Accept(",")) control.helpId = Number();
    return control;
  }

  // x, y, cx, cy; an ICON may leave out its size.
  void Rectangle(DialogControl& control, bool sizeRequired) {
    control.x = static_cast<int16_t>(Number());
    Expect(",");
    control.y = static_cast<int16_t>(Number());
    // For an ICON, only a comma followed by a literal number counts as a size; a comma followed by
    // a name or other expression starts the style operand instead.
    if (!sizeRequired && !(Peek().Is(",") && Peek(1).kind == Token::Kind::Number)) return;
    Expect(",");
    control.cx = static_cast<int16_t>(Number());
    Expect(",");
    control.cy = static_cast<int16_t>(Number());
  }

  std::vector<Token> tokens_;
  std::size_t pos_ = 0;
  std::filesystem::path scriptFolder_;
  std::vector<std::filesystem::path> includeDirs_;
  // Shared with the ScriptCompiler, which fills it with the preprocessor's files before parsing.
  std::set<std::filesystem::path>& files_;
  std::vector<CompiledResource> resources_;
  // Language, then string id, to text; both maps are ordered, so blocks come out by ascending
  // language and id.
  std::map<uint16_t, std::map<uint16_t, std::u16string>> strings_;
  uint16_t language_ = 0;
  // Next ids for image resources; they start at 1 and carry over from one statement to the next.
  uint16_t nextIconId_ = 1;
  uint16_t nextCursorId_ = 1;
  bool longNumber_ = false;  // a number of the expression being read has an L suffix
  int nesting_ = 0;          // of the expression being read
};

}  // namespace

ScriptCompiler::ScriptCompiler(std::vector<std::filesystem::path> includeDirs,
                               std::map<std::string, std::string> defines)
    : includeDirs_(std::move(includeDirs)), defines_(std::move(defines)) {}

// Each call runs a fresh Preprocessor and replaces files_. Tokenize receives the macros as they
// stand once every line has been read, not as they stood at each line.
std::vector<CompiledResource> ScriptCompiler::Compile(const std::filesystem::path& script) {
  Preprocessor preprocessor(includeDirs_, defines_);
  const auto lines = preprocessor.Run(script);
  files_ = preprocessor.Files();
  Parser parser(Tokenize(lines, preprocessor.Macros()), script.parent_path(), includeDirs_, files_);
  return parser.Run();
}

}  // namespace rc
