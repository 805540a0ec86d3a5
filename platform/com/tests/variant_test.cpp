/*
 * Checks VARIANT handling: clearing, copying, by-reference values, conversions among text,
 * numbers, booleans and objects, and the _variant_t wrapper. The helpers build variants that own
 * their contents. Text(const char16_t*) allocates a BSTR, and Real4 and Real8 set real values.
 * AsText converts to text and then clears both its result and its argument, so a variant passed to
 * it is used up. The parameterised suites name each case after its text, and CountedObject's refs
 * show the references each step adds or drops.
 */
#include <comdef.h>

#include <gtest/gtest.h>
#include <suite_testing/case_name.h>

#include <cmath>
#include <string>

#include "counted_object.h"

namespace {

std::u16string Text(BSTR s) {
  return std::u16string(s ? s : u"", SysStringLen(s));
}

// VariantInit leaves the variant VT_EMPTY before the type and value are set.
VARIANT Real4(float f) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_R4;
  v.fltVal = f;
  return v;
}

VARIANT Real8(double d) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_R8;
  v.dblVal = d;
  return v;
}

VARIANT Text(const char16_t* s) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_BSTR;
  v.bstrVal = SysAllocString(s);
  return v;
}

// v is taken by value and cleared here, so ownership of a BSTR or object in it passes to this
// function; a VT_BYREF variant's referred value is left alone.
std::u16string AsText(VARIANT v, USHORT flags = 0) {
  VARIANT out;
  VariantInit(&out);
  HRESULT hr = VariantChangeType(&out, &v, flags, VT_BSTR);
  EXPECT_EQ(hr, S_OK);
  std::u16string text = Text(out.bstrVal);
  VariantClear(&out);
  VariantClear(&v);
  return text;
}

TEST(Variant, ClearFreesTheTextAndReleasesTheObject) {
  bool destroyed = false;
  auto* object = new CountedObject;
  object->destroyed = &destroyed;
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_DISPATCH;
  v.pdispVal = object;
  // Clearing a VT_DISPATCH releases the object; it held only its creation reference, so it is
  // destroyed and the variant becomes VT_EMPTY.
  EXPECT_EQ(VariantClear(&v), S_OK);
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(v.vt, VT_EMPTY);
}

TEST(Variant, CopyIsDeepForTextsAndCountedForObjects) {
  VARIANT text = Text(u"kqm");
  VARIANT copy;
  VariantInit(&copy);
  ASSERT_EQ(VariantCopy(&copy, &text), S_OK);
  // Text is copied deeply: a new BSTR, which outlives clearing the source.
  EXPECT_NE(copy.bstrVal, text.bstrVal);
  EXPECT_EQ(Text(copy.bstrVal), u"kqm");
  VariantClear(&text);
  EXPECT_EQ(Text(copy.bstrVal), u"kqm");

  auto* object = new CountedObject;
  VARIANT ref;
  VariantInit(&ref);
  ref.vt = VT_UNKNOWN;
  ref.punkVal = object;
  ASSERT_EQ(VariantCopy(&copy, &ref), S_OK);  // the old text of copy is freed
  // Copying a VT_UNKNOWN adds one reference instead of copying the object, 1 to 2.
  EXPECT_EQ(object->refs, 2u);
  VariantClear(&copy);
  EXPECT_EQ(object->refs, 1u);
  // Clearing ref drops the creation reference, destroying the object.
  VariantClear(&ref);
}

TEST(Variant, ByReferenceValuesAreSharedAndReadThrough) {
  VARIANT_BOOL flag = VARIANT_FALSE;
  VARIANT byref;
  VariantInit(&byref);
  byref.vt = VT_BYREF | VT_BOOL;
  byref.pboolVal = &flag;
  VARIANT copy;
  VariantInit(&copy);
  ASSERT_EQ(VariantCopy(&copy, &byref), S_OK);
  *copy.pboolVal = VARIANT_TRUE;  // a copy of a reference refers to the same flag
  EXPECT_EQ(flag, VARIANT_TRUE);
  // VariantCopyInd follows the reference and stores the referred value, so copy becomes a plain
  // VT_BOOL holding the flag's current value.
  ASSERT_EQ(VariantCopyInd(&copy, &byref), S_OK);
  EXPECT_EQ(copy.vt, VT_BOOL);
  EXPECT_EQ(copy.boolVal, VARIANT_TRUE);
  EXPECT_EQ(VariantClear(&byref), S_OK);
  EXPECT_EQ(flag, VARIANT_TRUE);  // clearing a reference leaves the referred value alone

  VARIANT inner = Text(u"id");
  VARIANT refToVariant;
  VariantInit(&refToVariant);
  refToVariant.vt = VT_BYREF | VT_VARIANT;
  refToVariant.pvarVal = &inner;
  // AsText reads through the VT_BYREF|VT_VARIANT to the inner text; its clearing leaves inner
  // alone, so inner is cleared here.
  EXPECT_EQ(AsText(refToVariant), u"id");
  VariantClear(&inner);
}

TEST(Variant, UnknownTypesAreRefused) {
  VARIANT v;
  VariantInit(&v);
  // A type number the variant functions do not know is refused by both copy and conversion.
  v.vt = 0x77;
  VARIANT out;
  VariantInit(&out);
  EXPECT_EQ(VariantCopy(&out, &v), DISP_E_BADVARTYPE);
  EXPECT_EQ(VariantChangeType(&out, &v, 0, VT_BSTR), DISP_E_BADVARTYPE);
  VARIANT nullRef;
  VariantInit(&nullRef);
  // A by-reference variant with a null pointer is refused with E_INVALIDARG rather than read.
  nullRef.vt = VT_BYREF | VT_I4;
  EXPECT_EQ(VariantChangeType(&out, &nullRef, 0, VT_BSTR), E_INVALIDARG);
}

struct RealToText {
  double value;
  // Picks VT_R4 over VT_R8 for the value.
  bool four_bytes;
  const char16_t* text;
};

class VariantRealToText : public testing::TestWithParam<RealToText> {};

TEST_P(VariantRealToText, ShortestFormWithoutTrailingZeros) {
  const RealToText& c = GetParam();
  VARIANT v = c.four_bytes ? Real4(static_cast<float>(c.value)) : Real8(c.value);
  // Text keeps at most 7 significant digits for VT_R4 and 15 for VT_R8, so 12345678 becomes
  // 1.234568E+07 and one third 0.333333333333333; very small or large values switch to E form, and
  // -0 prints as 0.
  EXPECT_EQ(AsText(v), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VariantRealToText,
    testing::Values(
        RealToText{1.5, true, u"1.5"}, RealToText{12.0, true, u"12"},
        RealToText{10.5, true, u"10.5"}, RealToText{0.1, true, u"0.1"},  // not 0.100000001
        RealToText{-7.25, true, u"-7.25"}, RealToText{0.0001, true, u"0.0001"},
        RealToText{0.00001, true, u"1E-05"}, RealToText{12345678.0, true, u"1.234568E+07"},
        RealToText{1234567.0, true, u"1234567"}, RealToText{-0.0, true, u"0"},
        RealToText{0.1, false, u"0.1"}, RealToText{1.0 / 3.0, false, u"0.333333333333333"},
        RealToText{1e15, false, u"1E+15"},
        RealToText{123456789012345.0, false, u"123456789012345"}),
    suite_testing::CaseNameFrom(&RealToText::text));

TEST(Variant, IntegersAndBooleansToText) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = -2052;
  EXPECT_EQ(AsText(v), u"-2052");
  v.vt = VT_BOOL;
  v.boolVal = VARIANT_TRUE;
  // VARIANT_TRUE becomes -1 unless VARIANT_ALPHABOOL asks for the word.
  EXPECT_EQ(AsText(v), u"-1");
  // AsText cleared v to VT_EMPTY, so the type is set again before each use.
  v.vt = VT_BOOL;
  EXPECT_EQ(AsText(v, VARIANT_ALPHABOOL), u"True");
  v.vt = VT_EMPTY;
  // VT_EMPTY converts to empty text.
  EXPECT_EQ(AsText(v), u"");
}

struct TextToNumber {
  const char16_t* text;
  VARTYPE vt;
  HRESULT hr;
  // Checked after converting the result to VT_R8; unused where the conversion fails.
  double value;
};

class VariantTextToNumber : public testing::TestWithParam<TextToNumber> {};

TEST_P(VariantTextToNumber, ReadsOneNumberOrFails) {
  const TextToNumber& c = GetParam();
  VARIANT source = Text(c.text);
  VARIANT out;
  VariantInit(&out);
  // The target starts as VT_I2 holding 99 so a failure can be seen to leave it untouched.
  out.vt = VT_I2;
  out.iVal = 99;
  EXPECT_EQ(VariantChangeType(&out, &source, 0, c.vt), c.hr)
      << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
  if (SUCCEEDED(c.hr)) {
    ASSERT_EQ(out.vt, c.vt);
    VARIANT asReal;
    VariantInit(&asReal);
    // Converting the result to VT_R8 lets one comparison cover every target type.
    ASSERT_EQ(VariantChangeType(&asReal, &out, 0, VT_R8), S_OK);
    EXPECT_DOUBLE_EQ(asReal.dblVal, c.value);
  } else {
    EXPECT_EQ(out.vt, VT_I2);  // a failed conversion leaves the target as it was
    EXPECT_EQ(out.iVal, 99);
  }
  VariantClear(&source);
}

// Rounding to integers is half to even, 2.5 to 2 and 3.5 to 4; spaces and a leading + are allowed,
// while empty text, trailing letters, a comma, "inf" and a bare exponent mismatch; out-of-range
// targets overflow, yet 1e400 as VT_R8 gives HUGE_VAL.
INSTANTIATE_TEST_SUITE_P(Cases, VariantTextToNumber,
                         testing::Values(TextToNumber{u"42", VT_I4, S_OK, 42},
                                         TextToNumber{u"  -7 ", VT_I4, S_OK, -7},
                                         TextToNumber{u"+3", VT_I2, S_OK, 3},
                                         TextToNumber{u"2.5", VT_I4, S_OK, 2},  // half to even
                                         TextToNumber{u"3.5", VT_I4, S_OK, 4},
                                         TextToNumber{u"12.75", VT_R8, S_OK, 12.75},
                                         TextToNumber{u"1.5E+2", VT_R4, S_OK, 150},
                                         TextToNumber{u".5", VT_R8, S_OK, 0.5},
                                         TextToNumber{u"", VT_I4, DISP_E_TYPEMISMATCH, 0},
                                         TextToNumber{u"12abc", VT_I4, DISP_E_TYPEMISMATCH, 0},
                                         TextToNumber{u"1,5", VT_R8, DISP_E_TYPEMISMATCH, 0},
                                         TextToNumber{u"inf", VT_R8, DISP_E_TYPEMISMATCH, 0},
                                         TextToNumber{u"1e", VT_R8, DISP_E_TYPEMISMATCH, 0},
                                         TextToNumber{u"40000", VT_I2, DISP_E_OVERFLOW, 0},
                                         TextToNumber{u"-1", VT_UI1, DISP_E_OVERFLOW, 0},
                                         TextToNumber{u"1e400", VT_R8, S_OK, HUGE_VAL},
                                         TextToNumber{u"1e39", VT_R4, DISP_E_OVERFLOW, 0},
                                         TextToNumber{u"9999999999", VT_I4, DISP_E_OVERFLOW, 0},
                                         TextToNumber{u"9999999999", VT_I8, S_OK, 9999999999.0}),
                         suite_testing::CaseNameFrom(&TextToNumber::text));

TEST(Variant, TextToBoolean) {
  const struct {
    const char16_t* text;
    HRESULT hr;
    VARIANT_BOOL value;
  } cases[] = {{u"True", S_OK, VARIANT_TRUE}, {u" false ", S_OK, VARIANT_FALSE},
               {u"0", S_OK, VARIANT_FALSE},   {u"-1", S_OK, VARIANT_TRUE},
               {u"2.5", S_OK, VARIANT_TRUE},  {u"yes", DISP_E_TYPEMISMATCH, 0}};
  for (const auto& c : cases) {
    VARIANT source = Text(c.text);
    VARIANT out;
    VariantInit(&out);
    EXPECT_EQ(VariantChangeType(&out, &source, 0, VT_BOOL), c.hr);
    if (SUCCEEDED(c.hr)) {
      EXPECT_EQ(out.boolVal, c.value);
    }
    VariantClear(&source);
  }
}

TEST(Variant, ChangeInPlaceReplacesTheValue) {
  VARIANT v = Text(u"25");
  // Source and target may be one variant: the BSTR is replaced by the number, and converting back
  // makes new text.
  ASSERT_EQ(VariantChangeType(&v, &v, 0, VT_I4), S_OK);
  EXPECT_EQ(v.vt, VT_I4);
  EXPECT_EQ(v.lVal, 25);
  ASSERT_EQ(VariantChangeType(&v, &v, 0, VT_BSTR), S_OK);
  EXPECT_EQ(Text(v.bstrVal), u"25");
  VariantClear(&v);
}

TEST(Variant, ObjectsConvertOnlyToObjects) {
  auto* object = new CountedObject;
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_UNKNOWN;
  v.punkVal = object;
  VARIANT out;
  VariantInit(&out);
  // VT_UNKNOWN to VT_DISPATCH queries the object for IDispatch, adding one reference held by out.
  ASSERT_EQ(VariantChangeType(&out, &v, 0, VT_DISPATCH), S_OK);
  EXPECT_EQ(out.pdispVal, static_cast<IDispatch*>(object));
  EXPECT_EQ(object->refs, 2u);
  VariantClear(&out);
  // A numeric target such as VT_I4 is a type mismatch for an object.
  EXPECT_EQ(VariantChangeType(&out, &v, 0, VT_I4), DISP_E_TYPEMISMATCH);
  VariantClear(&v);
}

TEST(VariantT, ExtractorsConvertAndRaiseOnFailure) {
  _variant_t size(10.5f);
  // The casts convert the held value, so a float 10.5 reads as "10.5" and the text "17" as 17.
  EXPECT_EQ(static_cast<_bstr_t>(size), _bstr_t(u"10.5"));
  EXPECT_EQ(static_cast<LONG>(_variant_t(u"17")), 17);
  EXPECT_DOUBLE_EQ(static_cast<double>(_variant_t(3)), 3.0);
  EXPECT_TRUE(static_cast<bool>(_variant_t(u"True")));
  try {
    // A failed conversion raises _com_error carrying the conversion's result.
    static_cast<void>(static_cast<LONG>(_variant_t(u"not a number")));
    FAIL() << "no error raised";
  } catch (const _com_error& e) {
    EXPECT_EQ(e.Error(), DISP_E_TYPEMISMATCH);
  }
}

TEST(VariantT, ConstructorsPickTheVariantType) {
  // Each C++ argument type picks its VARTYPE: int VT_I4, short VT_I2, bool VT_BOOL with
  // VARIANT_TRUE, double VT_R8, float VT_R4, text VT_BSTR.
  EXPECT_EQ(_variant_t(5).vt, VT_I4);
  EXPECT_EQ(_variant_t(static_cast<short>(5)).vt, VT_I2);
  EXPECT_EQ(_variant_t(true).vt, VT_BOOL);
  EXPECT_EQ(_variant_t(true).boolVal, VARIANT_TRUE);
  EXPECT_EQ(_variant_t(1.0).vt, VT_R8);
  EXPECT_EQ(_variant_t(1.0f).vt, VT_R4);
  EXPECT_EQ(_variant_t(u"x").vt, VT_BSTR);
  EXPECT_EQ(_variant_t(5L).vt, VT_I4);                   // a 64-bit long that fits
  EXPECT_EQ(_variant_t(1L << 40).vt, VT_I8);             // one that does not
  EXPECT_EQ(_variant_t("\xCA\xB8"), _variant_t(u"矢"));  // ANSI text is converted
}

TEST(VariantT, CopiesAndMovesOwnTheirValues) {
  auto* object = new CountedObject;
  {
    // Built from an IDispatch* the variant adds a reference, 1 to 2.
    _variant_t a(static_cast<IDispatch*>(object));
    EXPECT_EQ(object->refs, 2u);
    _variant_t b = a;
    EXPECT_EQ(object->refs, 3u);
    // The move takes a's reference without adding one and leaves a VT_EMPTY.
    _variant_t c = std::move(a);
    EXPECT_EQ(object->refs, 3u);
    EXPECT_EQ(a.vt, VT_EMPTY);
    // Assigning an integer to b first releases the object it held.
    b = 7;
    EXPECT_EQ(object->refs, 2u);
  }
  // Leaving the scope clears a and c, dropping c's reference.
  EXPECT_EQ(object->refs, 1u);
  // Drops the creation reference, which destroys the object.
  object->Release();
}

}  // namespace
