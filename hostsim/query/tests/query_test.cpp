/*
 * Checks query evaluation and parsing against the fixture drawing. Eval runs an expression on one
 * shape through EvaluateOnShape. The parameterised Values cases give the expected result on the
 * curve c1 for literals, attributes, members, precedence and case-insensitive names. The
 * MalformedQueries cases require Query::Parse to throw a HostError with code E_INVALIDARG, whose
 * message names a one-based position and contains the given phrase. A last test shows that the
 * token and nesting caps reject oversized input, while a long condition within the limits still
 * evaluates.
 */
#include <gtest/gtest.h>
#include <suite_testing/case_name.h>

#include <string>

#include "hostsim/model/host_error.h"
#include "hostsim/query/find_shapes.h"
#include "hostsim/query/query.h"
#include "query_fixture.h"

namespace hostsim::query {
namespace {

using model::ShapeId;
using testing::Drawing;

class Evaluate : public ::testing::Test {
 protected:
  Drawing drawing_;
  QueryValue Eval(ShapeId shape, std::u16string_view expression) {
    return EvaluateOnShape(drawing_.doc, shape, expression);
  }
};

TEST_F(Evaluate, ObjectDataTextAsTheRestoreCommandReadsIt) {
  EXPECT_EQ(Eval(drawing_.c1, u"@com.ObjectData('Text').value.tostring()"),
            QueryValue(u"ostrabel_abc"));
  // r1 carries no object data, and its value reads as empty text.
  EXPECT_EQ(Eval(drawing_.r1, u"@com.ObjectData('Text').value.tostring()"), QueryValue(u""));
  // "ostrabel_abc" has 12 characters.
  EXPECT_EQ(Eval(drawing_.c1, u"@com.ObjectData('Text').value.tostring().Length()"),
            QueryValue(12.0));
  // A field the document never had reads as empty text, not as a failure.
  EXPECT_EQ(Eval(drawing_.c1, u"@com.ObjectData('Nothing').value"), QueryValue(u""));
}

struct ValueCase {
  const char16_t* expression;
  QueryValue onCurve;  // the value on c1
};

class Values : public Evaluate, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(Values, GiveTheShapesProperties) {
  // The failure message narrows each char16_t unit to a char, which reads correctly only for ASCII
  // expressions such as these.
  EXPECT_EQ(Eval(drawing_.c1, GetParam().expression), GetParam().onCurve) << std::string(
      GetParam().expression,
      GetParam().expression + std::char_traits<char16_t>::length(GetParam().expression));
}

INSTANTIATE_TEST_SUITE_P(
    Query, Values,
    ::testing::Values(ValueCase{u"@type", u"curve"}, ValueCase{u"@com.type", 3.0},
                      ValueCase{u"@com.type.tostring()", u"3"}, ValueCase{u"@com.locked", false},
                      ValueCase{u"@com.powerclip.IsNull", true}, ValueCase{u"@name", u""},
                      ValueCase{u"'it''s'", u"it's"}, ValueCase{u"\"ab\".Length", 2.0},
                      ValueCase{u"2.5", 2.5}, ValueCase{u"(1 < 2) = true", true},
                      ValueCase{u"@com.type = 3 or @com.type = 1 and false", true},
                      ValueCase{u"not @com.type = 3 or @com.type = 1", false},
                      ValueCase{u"!(@com.type = 3 or @com.type = 1)", false},
                      ValueCase{u"'b' > 'a' and 'a' <= 'a' and 2 >= 2 and 1 != 2", true},
                      ValueCase{u"@COM.TYPE = 'CURVE' AND 'curve' == @com.Type", true},
                      ValueCase{u"@com.type<>'guideline'and@com.type=3", true}),
    suite_testing::CaseNameFrom(&ValueCase::expression));

TEST_F(Evaluate, LockedAndPowerClipAnswerPerShape) {
  EXPECT_EQ(Eval(drawing_.t7, u"@com.locked"), QueryValue(true));
  EXPECT_EQ(Eval(drawing_.p1, u"!@com.powerclip.IsNull"), QueryValue(true));
  EXPECT_EQ(Eval(drawing_.p2, u"!@com.powerclip.IsNull"), QueryValue(true));
  EXPECT_EQ(Eval(drawing_.t4, u"!@com.powerclip.IsNull"), QueryValue(false));
  EXPECT_EQ(Eval(drawing_.r1, u"@name = 'r1'"), QueryValue(true));
  EXPECT_EQ(Eval(drawing_.u1, u"@com.type <> 'guideline'"), QueryValue(false));
  EXPECT_EQ(Eval(drawing_.g1, u"@type = 'group' and @com.type = 7"), QueryValue(true));
}

TEST_F(Evaluate, DeletedShapeFailsWithAHostError) {
  drawing_.doc.Content().Remove(drawing_.r1);
  EXPECT_THROW(Eval(drawing_.r1, u"@type"), model::HostError);
}

struct Malformed {
  const char16_t* query;
  std::size_t position;
  const char* says;
};

class MalformedQueries : public Evaluate, public ::testing::WithParamInterface<Malformed> {};

// FAIL() fires only when Parse returns normally. Each case must then report "position N:" and its
// phrase; for example, "@com.type = 6 and 5" fails at 19, where the 5 is not a boolean.
TEST_P(MalformedQueries, FailWithTheirPosition) {
  const Malformed& m = GetParam();
  try {
    Query::Parse(m.query);
    FAIL() << "no error for position " << m.position;
  } catch (const model::HostError& e) {
    EXPECT_EQ(e.Code(), E_INVALIDARG);
    const std::string text = e.what();
    EXPECT_NE(text.find("position " + std::to_string(m.position) + ":"), std::string::npos) << text;
    EXPECT_NE(text.find(m.says), std::string::npos) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Query, MalformedQueries,
    ::testing::Values(Malformed{u"", 1, "expected a value"},
                      Malformed{u"@type = ", 9, "expected a value"},
                      Malformed{u"@type = 'ellipse' and", 22, "expected a value"},
                      Malformed{u"@com.type = 6 an @x", 15, "expected 'and', 'or' or the end"},
                      Malformed{u"@com.typo = 6", 6, "'typo' is no property"},
                      Malformed{u"@com.ObjectData().value", 6, "takes 1 argument"},
                      Malformed{u"@com.ObjectData(6).value", 17, "expected a text"},
                      Malformed{u"@com.Length() > 0", 6, "no property or method of a shape"},
                      Malformed{u"@com.type = 'x", 13, "no closing quote"},
                      Malformed{u"@com.type = 6 and 5", 19, "expected true or false"},
                      Malformed{u"@type = 6", 7, "cannot compare a text with a number"},
                      Malformed{u"@com.type < 'text'", 11, "cannot compare"},
                      Malformed{u"@com.type = 6 # 1", 15, "unexpected character '#'"},
                      Malformed{u"@ type", 1, "'@' must be followed by a name"},
                      Malformed{u"@colour = 1", 1, "unknown attribute '@colour'"},
                      Malformed{u"(@type = 'x'", 13, "expected ')'"},
                      Malformed{u"@com.", 6, "expected a name"},
                      Malformed{u"@com.powerclip", 6, "gives a PowerClip, not a value"},
                      Malformed{u"@com", 1, "gives a shape, not a value"},
                      Malformed{u"@com.powerclip.tostring()", 16, "no property or method"}),
    suite_testing::CaseNameFrom(&Malformed::query));

TEST_F(Evaluate, HugeOrDeepQueriesFailInsteadOfExhaustingTheStack) {
  // 100000 '(' exceed the 1000-token cap, so Parse fails before any recursion.
  std::u16string deep(100000, u'(');
  EXPECT_THROW(Query::Parse(deep), model::HostError);
  std::u16string nots;
  for (int i = 0; i < 100; ++i) nots += u"!";
  // 100 '!' stay under the token cap but go past 64 nesting levels.
  EXPECT_THROW(Query::Parse(nots + u"true"), model::HostError);
  std::u16string chain = u"true";
  for (int i = 0; i < 50000; ++i) chain += u" and true";
  EXPECT_THROW(Query::Parse(chain), model::HostError);
  // Within the limits a long condition is fine.
  std::u16string fine = u"@com.type = 3";
  // Each clause adds about nine tokens but only a few nesting levels, which close again. The total
  // stays under both caps.
  for (int i = 0; i < 100; ++i) fine += u" and not (@com.type = 1)";
  EXPECT_EQ(Eval(drawing_.c1, fine), QueryValue(true));
}

}  // namespace
}  // namespace hostsim::query
