/*
 * Expands a printf-like format against a typed argument list without ever handing the caller's
 * format to snprintf. Expander copies literal text, parses each placeholder and picks the append
 * method for its conversion. Numbers are printed with a fresh spec rebuilt from the accepted
 * parts, while strings and characters are padded by hand. A placeholder that cannot be expanded is
 * logged and copied as written, so the output shows where the fault was.
 */
#include "common/CGTextFormatter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/GameCommon.h"

namespace {

// A parsed placeholder. A width or precision of -1 means that none was written, which differs from
// an explicit 0.
struct Placeholder {
  std::string flags;
  int width = -1;
  int precision = -1;
  char conversion = 0;
  size_t length = 0;  // characters of the placeholder in the format, from its '%'
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a run of digits, clamped to the formatter's maximum.
int readNumber(const char* text, size_t& i) {
  int value = 0;
  while (isDigit(text[i])) {
    // Clamping at each digit keeps the product small (at most 512 * 10 + 9), so a long run of
    // digits cannot overflow.
    value = std::min(value * 10 + (text[i] - '0'), CGTextFormatter::kMaxWidth);
    ++i;
  }
  return value;
}

// Parses the placeholder that starts at format[0] == '%'. Returns false for a form the formatter refuses;
// `p.length` then covers what was scanned.
bool parsePlaceholder(const char* format, Placeholder& p) {
  size_t i = 1;
  while (format[i] != '\0' && std::strchr("-+ #0", format[i])) p.flags += format[i++];
  if (isDigit(format[i])) p.width = readNumber(format, i);
  // A dot without digits gives precision 0, as in printf: "%.f" prints no decimals.
  if (format[i] == '.') {
    ++i;
    p.precision = readNumber(format, i);
  }
  while (format[i] != '\0' && std::strchr("hlLqjzt", format[i])) ++i;
  // The end of the format must be tested separately, because strchr also finds the terminator. It
  // is not counted in the length either, so the caller never steps past it. For "%*d" the
  // conversion read is '*', so "%*" is refused and the "d" follows as plain text.
  p.conversion = format[i];
  if (p.conversion != '\0') ++i;
  p.length = i;
  return p.conversion != '\0' && std::strchr("diuxXfcs%", p.conversion);
}

// Keeps the first occurrence of each allowed flag. The callers list just the flags that have a
// meaning for their conversion.
std::string keepFlags(const std::string& flags, const char* allowed) {
  std::string kept;
  for (char f : flags) {
    if (std::strchr(allowed, f) && kept.find(f) == std::string::npos) kept += f;
  }
  return kept;
}

// The printf format of one number, built only from what the parser accepted.
std::string numberSpec(const Placeholder& p, const char* allowedFlags, const char* lengthAndConversion) {
  std::string spec = "%" + keepFlags(p.flags, allowedFlags);
  if (p.width >= 0) spec += std::to_string(p.width);
  if (p.precision >= 0) spec += "." + std::to_string(p.precision);
  return spec + lengthAndConversion;
}

// The spec's length modifier must match Value exactly, since snprintf reads the argument by it;
// callers cast to long long, unsigned long long or double for this reason.
template <class Value>
void appendNumber(std::string& out, const std::string& spec, Value value) {
  char buffer[2048];  // widest: a 309-digit double with kMaxWidth decimals
  int n = std::snprintf(buffer, sizeof buffer, spec.c_str(), value);
  if (n > 0) out.append(buffer, std::min<size_t>(static_cast<size_t>(n), sizeof buffer - 1));
}

// Pads with spaces up to the width and never cuts. Width 8 and "abc" give five spaces, placed
// behind the text when the '-' flag is set.
void appendPadded(std::string& out, const Placeholder& p, const char* text, size_t length) {
  size_t pad = p.width > 0 && static_cast<size_t>(p.width) > length ? p.width - length : 0;
  bool left = p.flags.find('-') != std::string::npos;
  if (!left) out.append(pad, ' ');
  out.append(text, length);
  if (left) out.append(pad, ' ');
}

// Masks the sign-extended value to the argument's own size: a two-byte -1 becomes 65535.
// Eight-byte values skip the mask, as a shift by 64 bits is undefined.
uint64_t wrapToWidth(const CGFormatArg& arg) {
  uint64_t bits = static_cast<uint64_t>(arg.signedValue());
  if (arg.width() < sizeof(uint64_t)) bits &= (uint64_t{1} << (arg.width() * 8)) - 1;
  return bits;
}

// A floating value as a whole number, when it has one.
bool truncated(double v, int64_t& out) {
  // The bounds lie just inside the int64_t range, because casting a double outside it is
  // undefined. Infinities and NaN are refused too.
  if (!std::isfinite(v) || v >= 9.2e18 || v <= -9.2e18) return false;
  out = static_cast<int64_t>(v);
  return true;
}

const char* kindName(CGFormatArg::Kind kind) {
  switch (kind) {
    case CGFormatArg::E_SIGNED:
    case CGFormatArg::E_UNSIGNED:
      return "integer";
    case CGFormatArg::E_FLOATING:
      return "floating";
    case CGFormatArg::E_CHAR:
      return "char";
    case CGFormatArg::E_STRING:
      return "string";
  }
  return "?";
}

// Holds the state of one expansion: the output so far and the next unused argument. Use it for one
// run only, since run moves the output away.
class Expander {
 public:
  Expander(const char* format, const CGFormatArg* args, size_t count) : m_format(format), m_args(args), m_count(count) {}

  std::string run() {
    size_t i = 0;
    while (m_format[i] != '\0') {
      const char* percent = std::strchr(m_format + i, '%');
      if (!percent) {
        m_out.append(m_format + i);
        break;
      }
      m_out.append(m_format + i, percent - (m_format + i));
      i = percent - m_format;
      Placeholder p;
      bool known = parsePlaceholder(percent, p);
      if (!known) {
        GameCommon::GameLog("format \"%s\": unknown placeholder \"%.*s\"", m_format, static_cast<int>(p.length), percent);
        m_out.append(percent, p.length);
      } else if (p.conversion == '%') {
        m_out += '%';
      } else if (m_next >= m_count) {
        GameCommon::GameLog("format \"%s\": no argument for placeholder %zu", m_format, m_next + 1);
        m_out.append(percent, p.length);
      } else {
        // The index advances before expansion, so mismatch can log it directly as a number counted
        // from 1. "%%" and refused forms consume no argument.
        expand(p, percent, m_args[m_next++]);
      }
      i += p.length;
    }
    return std::move(m_out);
  }

 private:
  void mismatch(const Placeholder& p, const CGFormatArg& arg) {
    GameCommon::GameLog("format \"%s\": placeholder %zu (%%%c) does not match its %s argument", m_format, m_next, p.conversion,
                        kindName(arg.kind()));
  }

  void expand(const Placeholder& p, const char* text, const CGFormatArg& arg) {
    // expandValue appends nothing when it returns false, so the raw placeholder can be copied
    // without leaving half a value before it.
    if (!expandValue(p, arg)) {
      mismatch(p, arg);
      m_out.append(text, p.length);
    }
  }

  // False when the argument cannot stand for the placeholder at all.
  bool expandValue(const Placeholder& p, const CGFormatArg& arg) {
    CGFormatArg::Kind kind = arg.kind();
    switch (p.conversion) {
      case 'd':
      case 'i':
        if (kind == CGFormatArg::E_UNSIGNED) {
          // Printed as unsigned even for %d, so values above the int64_t maximum do not turn
          // negative.
          appendNumber(m_out, numberSpec(p, "-0", "llu"), static_cast<unsigned long long>(arg.unsignedValue()));
          return true;
        }
        return appendSigned(p, arg);
      case 'u':
      case 'x':
      case 'X':
        return appendUnsigned(p, arg);
      case 'f':
        return appendFloating(p, arg);
      case 'c':
        return appendChar(p, arg);
      case 's':
        if (kind != CGFormatArg::E_STRING) return false;
        // Precision limits the bytes taken: "%.3s" with "hello" gives "hel".
        appendPadded(m_out, p, arg.text(),
                     p.precision >= 0 ? std::min(arg.textLength(), static_cast<size_t>(p.precision)) : arg.textLength());
        return true;
    }
    return false;
  }

  bool appendSigned(const Placeholder& p, const CGFormatArg& arg) {
    int64_t value = arg.signedValue();
    if (arg.kind() == CGFormatArg::E_STRING) return false;
    if (arg.kind() == CGFormatArg::E_FLOATING) {
      if (!truncated(arg.floatingValue(), value)) return false;
      // Logged but still printed: 12.9 comes out as 12. A char prints its code without a log line.
      mismatch(p, arg);
    }
    appendNumber(m_out, numberSpec(p, "-+ 0", "lld"), static_cast<long long>(value));
    return true;
  }

  bool appendUnsigned(const Placeholder& p, const CGFormatArg& arg) {
    uint64_t value = 0;
    switch (arg.kind()) {
      case CGFormatArg::E_STRING:
        return false;
      case CGFormatArg::E_UNSIGNED:
        value = arg.unsignedValue();
        break;
      case CGFormatArg::E_SIGNED:
      case CGFormatArg::E_CHAR:
        value = wrapToWidth(arg);
        break;
      case CGFormatArg::E_FLOATING: {
        int64_t whole = 0;
        if (!truncated(arg.floatingValue(), whole)) return false;
        mismatch(p, arg);
        // A floating value has no integer width of its own, so a negative one wraps at 64 bits.
        value = static_cast<uint64_t>(whole);
        break;
      }
    }
    const char* conversion = p.conversion == 'u' ? "llu" : p.conversion == 'x' ? "llx" : "llX";
    // '#' is allowed for hexadecimal only, where it adds the 0x prefix; printf leaves it undefined
    // for %u.
    appendNumber(m_out, numberSpec(p, p.conversion == 'u' ? "-0" : "-#0", conversion),
                 static_cast<unsigned long long>(value));
    return true;
  }

  bool appendFloating(const Placeholder& p, const CGFormatArg& arg) {
    double value = arg.floatingValue();
    switch (arg.kind()) {
      case CGFormatArg::E_STRING:
        return false;
      case CGFormatArg::E_FLOATING:
        break;
      case CGFormatArg::E_UNSIGNED:
        mismatch(p, arg);
        value = static_cast<double>(arg.unsignedValue());
        break;
      case CGFormatArg::E_SIGNED:
      case CGFormatArg::E_CHAR:
        mismatch(p, arg);
        value = static_cast<double>(arg.signedValue());
        break;
    }
    appendNumber(m_out, numberSpec(p, "-+ #0", "f"), value);
    return true;
  }

  bool appendChar(const Placeholder& p, const CGFormatArg& arg) {
    if (arg.kind() == CGFormatArg::E_STRING || arg.kind() == CGFormatArg::E_FLOATING) return false;
    // Integers are reduced to their low byte, so 321 prints as 'A' (321 - 256 = 65).
    char c = static_cast<char>(arg.kind() == CGFormatArg::E_UNSIGNED ? arg.unsignedValue() : arg.signedValue());
    appendPadded(m_out, p, &c, c == '\0' ? 0 : 1);
    return true;
  }

  const char* m_format;
  const CGFormatArg* m_args;
  size_t m_count;
  size_t m_next = 0;
  std::string m_out;
};

}  // namespace

std::string CGTextFormatter::FormatArgs(const char* format, const CGFormatArg* args, size_t count) {
  if (!format) return std::string();
  return Expander(format, args, count).run();
}

size_t CGTextFormatter::CopyCut(const std::string& text, char* buffer, size_t size) {
  // Without a buffer the call only measures the text.
  if (!buffer || size == 0) return text.size();
  size_t n = std::min(text.size(), size - 1);
  // text[n] is the first byte dropped. If it continues a character, the cut moves back to that
  // character's first byte: "aé" is three bytes, and a buffer of 3 receives just "a".
  if (n < text.size()) {
    // Step back over a UTF-8 character that does not fit whole.
    size_t start = n;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    n = start;
  }
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return text.size();
}
