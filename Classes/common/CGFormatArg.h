#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

// One typed argument of CGTextFormatter. Made implicitly from integers, enums, floating values, characters,
// C strings and std::string; a string argument only points at the caller's text, so it lives as long as the call.
class CGFormatArg {
 public:
  enum Kind { E_SIGNED, E_UNSIGNED, E_FLOATING, E_CHAR, E_STRING };

  CGFormatArg(char c) : m_kind(E_CHAR), m_signed(static_cast<unsigned char>(c)), m_width(1) {}
  CGFormatArg(float v) : m_kind(E_FLOATING), m_floating(v) {}
  CGFormatArg(double v) : m_kind(E_FLOATING), m_floating(v) {}
  CGFormatArg(long double v) : m_kind(E_FLOATING), m_floating(static_cast<double>(v)) {}
  CGFormatArg(const char* text) : m_kind(E_STRING), m_text(text ? text : "(null)") { m_length = std::char_traits<char>::length(m_text); }
  CGFormatArg(const std::string& text) : m_kind(E_STRING), m_text(text.data()), m_length(text.size()) {}

  template <class T, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, char> &&
                                          !std::is_same_v<T, bool>,
                                      int> = 0>
  CGFormatArg(T v) : m_kind(E_SIGNED), m_signed(v), m_width(sizeof(T)) {}

  template <class T, std::enable_if_t<std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, bool>,
                                      int> = 0>
  CGFormatArg(T v) : m_kind(E_UNSIGNED), m_unsigned(v), m_width(sizeof(T)) {}

  // Only a real bool: a pointer must not turn into one.
  template <class T, std::enable_if_t<std::is_same_v<T, bool>, int> = 0>
  CGFormatArg(T b) : m_kind(E_SIGNED), m_signed(b ? 1 : 0), m_width(sizeof(int)) {}

  template <class T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
  CGFormatArg(T v) : CGFormatArg(static_cast<std::underlying_type_t<T>>(v)) {}

  Kind kind() const { return m_kind; }
  int64_t signedValue() const { return m_signed; }
  uint64_t unsignedValue() const { return m_unsigned; }
  double floatingValue() const { return m_floating; }
  const char* text() const { return m_text; }
  size_t textLength() const { return m_length; }
  // Byte width of an integer argument (a negative value printed by %u or %x wraps at this width).
  size_t width() const { return m_width; }

 private:
  Kind m_kind;
  union {
    int64_t m_signed;
    uint64_t m_unsigned;
    double m_floating;
    const char* m_text;
  };
  size_t m_length = 0;
  size_t m_width = 0;
};
