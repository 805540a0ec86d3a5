// One argument of a printf-style format, captured with its type so that formatting never
// reads an argument as something it is not.
#pragma once

#include <windows.h>

#include <cstdint>
#include <type_traits>

class CString;

namespace afx {

class FormatArg {
 public:
  enum class Kind { None, Signed, Unsigned, Real, Wide, Narrow, Pointer };

  FormatArg() = default;

  // Integers, characters, bools and enumerations; `bytes` keeps their own width so that a
  // negative value shown in hexadecimal has as many digits as its type.
  template <typename T>
  requires std::is_integral_v<T> || std::is_enum_v<T> FormatArg(T value) : bytes_(sizeof(T)) {
    if constexpr (std::is_enum_v<T>) {
      using U = std::underlying_type_t<T>;
      Set(static_cast<U>(value));
    } else {
      Set(value);
    }
  }
  FormatArg(double value) : kind_(Kind::Real), real_(value) {}
  FormatArg(float value) : kind_(Kind::Real), real_(value) {}
  FormatArg(const WCHAR* text) : kind_(Kind::Wide), wide_(text) {}
  FormatArg(const char* text) : kind_(Kind::Narrow), narrow_(text) {}
  FormatArg(const CString& text);
  template <typename T>
  requires(!std::is_same_v<std::remove_cv_t<T>, char> &&
           !std::is_same_v<std::remove_cv_t<T>, WCHAR>) FormatArg(T* pointer)
      : kind_(Kind::Pointer),
        unsigned_(reinterpret_cast<uintptr_t>(pointer)),
        bytes_(sizeof(void*)) {}

  Kind GetKind() const { return kind_; }
  int64_t AsSigned() const;
  uint64_t AsUnsigned() const;  // negative values wrap within the argument's own width
  double AsReal() const;
  const WCHAR* Wide() const { return wide_; }
  const char* Narrow() const { return narrow_; }

 private:
  template <typename T>
  void Set(T value) {
    if constexpr (std::is_signed_v<T>) {
      kind_ = Kind::Signed;
      signed_ = value;
    } else {
      kind_ = Kind::Unsigned;
      unsigned_ = value;
    }
  }

  Kind kind_ = Kind::None;
  int64_t signed_ = 0;
  uint64_t unsigned_ = 0;
  double real_ = 0;
  const WCHAR* wide_ = nullptr;
  const char* narrow_ = nullptr;
  size_t bytes_ = 0;
};

}  // namespace afx
