// Names for the cases of parameterised tests, so that test lists and CTest show which case ran
// rather than the bytes of its parameter.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <type_traits>

namespace suite_testing {

// A test name made of the letters and digits of `text` (at most `limit` of them), each run of
// anything else one underscore.
inline std::string TestNameOf(std::u16string_view text, std::size_t limit = 40) {
  std::string name;
  for (char16_t c : text) {
    if (name.size() >= limit) break;
    if (c < 0x80 && std::isalnum(static_cast<unsigned char>(c))) {
      name += static_cast<char>(c);
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name.empty() ? "_" : name;
}

inline std::string TestNameOf(std::string_view text, std::size_t limit = 40) {
  return TestNameOf(std::u16string(text.begin(), text.end()), limit);
}

// The name generator for parameters with a `name` field:
// INSTANTIATE_TEST_SUITE_P(Table, Fixture, ValuesIn(kCases), suite_testing::CaseName()).
struct CaseName {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    return TestNameOf(std::string_view(info.param.name));
  }
};

// The name generator for parameters without one: the case's index, then what one field holds
// (a text or a number), as in CaseNameFrom(&BadLine::text) -> "2_rectangle_1_2_3_x". The index
// keeps apart cases whose fields read alike; a field that differs in every case may go without
// it (`indexed` false).
template <class Param, class Field>
auto CaseNameFrom(Field Param::*field, bool indexed = true) {
  return [field, indexed](const ::testing::TestParamInfo<Param>& param) {
    const Field& value = param.param.*field;
    std::string text;
    if constexpr (std::is_arithmetic_v<Field> || std::is_enum_v<Field>) {
      text = std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_convertible_v<const Field&, std::u16string_view>) {
      text = TestNameOf(std::u16string_view(value));
    } else {
      text = TestNameOf(std::string_view(value));
    }
    return indexed ? std::to_string(param.index) + "_" + text : text;
  };
}

}  // namespace suite_testing
