/*
 * Parses JSON text into a tree of values held in blocks. Next cuts the text into tokens and leaves
 * a scalar in m_scalar; Value, Array and Object recurse over them. Finished children wait on
 * m_pending until Close copies them side by side into a block, and m_frames remembers where each
 * open container's children begin. Texts and keys are not copied out: they point into the tree's
 * own buffer, in which escapes are replaced in place. Messages are therefore built from the
 * caller's text, which still has its original bytes at the same offsets.
 */
#include "io/GJsonTree.h"

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>
#include <unordered_set>

#include "io/GDocumentFileError.h"
#include "io/GDocumentFormat.h"
#include "io/GJsonExpect.h"

// The casts to uint32_t for text lengths, key lengths and child counts rest on this. A value takes
// at least one byte of text, so a text within kMaxBytes cannot hold more children than fit.
static_assert(GDocumentFormat::kMaxBytes < (std::size_t{1} << 32), "the tree keeps lengths and counts in 32 bits");

namespace {
enum class Token : std::uint8_t {
  Scalar,  // a literal, a number or a text
  BeginArray,
  EndArray,
  BeginObject,
  EndObject,
  NameSeparator,
  ValueSeparator,
  EndOfInput,
  Error
};

// Values are allocated in blocks of this many (or one block for a larger array or object).
constexpr std::size_t kBlockValues = 4096;
// Up to this many members an object finds a repeated key by comparing with each one before.
constexpr std::size_t kKeysComparedInline = 16;
// The end of an offending token shown in a message.
constexpr std::size_t kLastReadShown = 40;

// The bytes of a string that stand for themselves: printable ASCII but the quote and backslash.
struct PlainBytes {
  bool plain[256];
  constexpr PlainBytes() : plain() {
    // NUL stays false, so a loop over plain bytes stops at the buffer's terminator without a
    // separate check for the end.
    for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
  }
};
constexpr PlainBytes kPlainBytes;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string ControlCharacterMessage(unsigned char c) {
  static const char* const kNames[32] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS", "HT", "LF",
                                         "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
                                         "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
  char code[8];
  std::snprintf(code, sizeof code, "%04X", c);
  std::string message = std::string("invalid string: control character U+") + code + " (" + kNames[c] +
                        ") must be escaped to \\u" + code;
  const char* shortForm = c == '\b' ? "\\b" : c == '\t' ? "\\t" : c == '\n' ? "\\n" : c == '\f' ? "\\f" : c == '\r' ? "\\r" : nullptr;
  if (shortForm) message += std::string(" or ") + shortForm;
  return message;
}

// The length of the well-formed UTF-8 sequence at `text`, or minus the count of bytes up to
// and including the first one that does not fit. Stops at the first byte that does not fit, so
// it never reads past a NUL.
int Utf8SequenceLength(const char* text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  int length = 0;
  // The first byte fixes the length and sometimes narrows the second byte's range, which shuts out
  // overlong forms, surrogates and codes above U+10FFFF. For example E2 82 AC gives 3, E0 80 gives
  // -2 because 80 is below A0, and E2 82 41 gives -3.
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (p[0] >= 0xC2 && p[0] <= 0xDF) {
    length = 2;
  } else if (p[0] >= 0xE0 && p[0] <= 0xEF) {
    length = 3;
    if (p[0] == 0xE0) low = 0xA0;
    if (p[0] == 0xED) high = 0x9F;  // no surrogates
  } else if (p[0] >= 0xF0 && p[0] <= 0xF4) {
    length = 4;
    if (p[0] == 0xF0) low = 0x90;
    if (p[0] == 0xF4) high = 0x8F;  // up to U+10FFFF
  } else {
    // Continuation bytes, C0 and C1 (which could just begin overlong forms) and F5 to FF cannot
    // start a sequence.
    return -1;
  }
  if (p[1] < low || p[1] > high) return -2;
  for (int i = 2; i < length; ++i) {
    if (p[i] < 0x80 || p[i] > 0xBF) return -(i + 1);
  }
  return length;
}

// Writes one to four bytes and moves `out` past them. U+20AC takes the third branch: 0xE0 | 2,
// 0x80 | 0x02 and 0x80 | 0x2C give E2 82 AC.
void AppendUtf8(unsigned code, char*& out) {
  if (code < 0x80) {
    *out++ = static_cast<char>(code);
  } else if (code < 0x800) {
    *out++ = static_cast<char>(0xC0 | (code >> 6));
    *out++ = static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (code >> 12));
    *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (code & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (code >> 18));
    *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Numbers that std::from_chars finds out of range: strtod in the C locale tells an overflow
// (infinite) from an underflow (zero or subnormal), as the format's other readers do.
double OutOfRangeNumber(const char* first, const char* last) {
  // Created once and kept for later calls. A fixed locale is needed because plain strtod follows
  // the program's locale, where the decimal point may be a comma.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  // strtod_l reads up to a NUL, so the token is copied to end exactly at `last`.
  const std::string token(first, last);
  return strtod_l(token.c_str(), nullptr, cLocale);
}
}  // namespace

// A recursive descent over the tokens; the children of each array and object are gathered on
// a stack while it is open and moved into the tree's blocks when it closes, so that each
// container's children lie side by side.
class GJsonTreeParser {
 public:
  GJsonTreeParser(const std::string& text, GJsonTree& tree) : m_original(text), m_tree(tree) {
    // The parser works on a copy because String rewrites escapes in it, and the copy belongs to
    // the tree because the values point into it. The extra byte lets the scanning loops run
    // without comparing against m_end.
    tree.m_text.reset(new char[text.size() + 1]);
    std::memcpy(tree.m_text.get(), text.data(), text.size());
    tree.m_text[text.size()] = '\0';  // the end, as a NUL token would be
    m_begin = m_p = m_tokenStart = tree.m_text.get();
    m_end = m_begin + text.size();
  }

  void Parse() {
    GJsonValue root;
    // A broken byte order mark has already set the error, so an Error token brings it out through
    // the usual syntax message.
    Value(SkipByteOrderMark() ? Next() : Token::Error, root);
    const Token after = Next();
    if (after != Token::EndOfInput) SyntaxError(after, "value", "end of input");
    // The root is read into a local and then given its lasting place; its children can learn their
    // parent's address no earlier than that.
    GJsonValue* placed = Allocate(1);
    *placed = root;
    AdoptChildren(*placed);
    m_tree.m_root = placed;
  }

 private:
  struct Frame {
    std::size_t first;  // its first child on the stack
    bool array;
    std::string_view key;  // of the member being read
    std::unique_ptr<std::unordered_set<std::string_view>> keys;  // of a large object
  };

  bool SkipByteOrderMark() {
    if (static_cast<unsigned char>(*m_p) != 0xEF) return true;
    // Compares byte by byte and stops at the first mismatch, so a text that ends within the mark
    // is not read past its terminator.
    for (const unsigned char expected : {0xEF, 0xBB, 0xBF}) {
      if (static_cast<unsigned char>(*m_p) != expected) {
        LexError(m_p + 1, "invalid BOM; must be 0xEF 0xBB 0xBF if given");
        return false;
      }
      ++m_p;
    }
    return true;
  }

  Token Next() {
    while (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t') ++m_p;
    m_tokenStart = m_p;
    switch (*m_p) {
      case '[':
        ++m_p;
        return Token::BeginArray;
      case ']':
        ++m_p;
        return Token::EndArray;
      case '{':
        ++m_p;
        return Token::BeginObject;
      case '}':
        ++m_p;
        return Token::EndObject;
      case ':':
        ++m_p;
        return Token::NameSeparator;
      case ',':
        ++m_p;
        return Token::ValueSeparator;
      case 't':
        return Literal("true", GJsonValue::Kind::Boolean, true);
      case 'f':
        return Literal("false", GJsonValue::Kind::Boolean, false);
      case 'n':
        return Literal("null", GJsonValue::Kind::Null, false);
      case '"':
        return String();
      case '-':
      case '0':
      case '1':
      case '2':
      case '3':
      case '4':
      case '5':
      case '6':
      case '7':
      case '8':
      case '9':
        return Number();
      case '\0':
        return Token::EndOfInput;
      default:
        return LexError(m_p + 1, "invalid literal");
    }
  }

  Token LexError(const char* end, std::string message) {
    m_errorEnd = end;
    m_error = std::move(message);
    return Token::Error;
  }

  Token Literal(const char* word, GJsonValue::Kind kind, bool value) {
    for (const char* w = word; *w; ++w, ++m_p) {
      // What follows the word is not looked at here: "truefalse" yields two scalars, and the
      // caller refuses the second because it wants a separator.
      if (*m_p != *w) return LexError(m_p + 1, "invalid literal");
    }
    m_scalar = GJsonValue();
    m_scalar.m_kind = kind;
    m_scalar.m_boolean = value;
    return Token::Scalar;
  }

  Token String() {
    char* const first = m_p + 1;
    char* in = first;
    while (kPlainBytes.plain[static_cast<unsigned char>(*in)]) ++in;
    // Escapes are replaced in place: what they stand for is never longer than they are.
    char* out = in;
    for (;;) {
      const unsigned char c = static_cast<unsigned char>(*in);
      if (kPlainBytes.plain[c]) {
        *out++ = *in++;
      } else if (c == '"') {
        break;
      } else if (c == '\\') {
        if (!Escape(in, out)) return Token::Error;
      } else if (c < 0x20) {
        // The terminator and a raw NUL within the text are the same byte; the position tells a
        // missing quote from a control character.
        if (in == m_end) return LexError(in + 1, "invalid string: missing closing quote");
        return LexError(in + 1, ControlCharacterMessage(c));
      } else {
        const int length = Utf8SequenceLength(in);
        // `length` is minus the count of bytes up to the bad one, so subtracting it moves forward:
        // for -3 the message ends after the third byte.
        if (length < 0) return LexError(in - length, "invalid string: ill-formed UTF-8 byte");
        for (int i = 0; i < length; ++i) *out++ = *in++;
      }
    }
    m_scalar = GJsonValue();
    m_scalar.m_kind = GJsonValue::Kind::Text;
    m_scalar.m_text = first;
    m_scalar.m_length = static_cast<std::uint32_t>(out - first);
    m_p = in + 1;
    return Token::Scalar;
  }

  // The escape at `in` (a backslash), written to `out`; false with the error set when it is
  // not one.
  bool Escape(char*& in, char*& out) {
    // The two lists run in parallel: the character found at index 4 of the first, 'f', stands for
    // the form feed at index 4 of the second.
    static constexpr std::string_view kEscaped = "\"\\/bfnrt", kMeant = "\"\\/\b\f\n\r\t";
    const size_t simple = kEscaped.find(in[1]);
    if (simple != std::string_view::npos) {
      *out++ = kMeant[simple];
      in += 2;
      return true;
    }
    if (in[1] != 'u') {
      LexError(in + 2, "invalid string: forbidden character after backslash");
      return false;
    }
    unsigned code = 0;
    if (!Hex4(in + 2, code)) return false;
    in += 6;
    // A low half is legal just after a high half, and a pair is consumed whole below, so one met
    // here stands alone.
    if (code >= 0xDC00 && code <= 0xDFFF) {
      LexError(in, "invalid string: surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF");
      return false;
    }
    if (code >= 0xD800 && code <= 0xDBFF) {
      const char* const kPairMessage = "invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF";
      if (in[0] != '\\' || in[1] != 'u') {
        // Takes in the backslash when there is one, so that the message shows the byte that should
        // have been a 'u'.
        LexError(in + (in[0] == '\\' ? 2 : 1), kPairMessage);
        return false;
      }
      unsigned low = 0;
      if (!Hex4(in + 2, low)) return false;
      if (low < 0xDC00 || low > 0xDFFF) {
        LexError(in + 6, kPairMessage);
        return false;
      }
      // Joins the halves, ten bits from each. D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
      // 0x1F600. The twelve bytes of the pair become four, so `out` cannot overtake `in`.
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
      in += 6;
    }
    AppendUtf8(code, out);
    return true;
  }

  bool Hex4(const char* digits, unsigned& code) {
    // Stops at the first byte that is not a hex digit, the terminator included, so a cut-off
    // escape is not read past the end.
    for (int i = 0; i < 4; ++i) {
      const char c = digits[i];
      const int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      if (digit < 0) {
        LexError(digits + i + 1, "invalid string: '\\u' must be followed by 4 hex digits");
        return false;
      }
      code = code * 16 + static_cast<unsigned>(digit);
    }
    return true;
  }

  Token Number() {
    char* p = m_p;
    const bool negative = *p == '-';
    if (negative) ++p;
    // A leading zero ends the integer part. In "01" the number is 0, and the 1 becomes a token of
    // its own that the caller refuses.
    if (*p == '0') {
      ++p;
    } else if (IsDigit(*p)) {
      while (IsDigit(*p)) ++p;
    } else {
      return LexError(p + 1, "invalid number; expected digit after '-'");
    }
    bool integral = true;
    if (*p == '.') {
      integral = false;
      ++p;
      if (!IsDigit(*p)) return LexError(p + 1, "invalid number; expected digit after '.'");
      while (IsDigit(*p)) ++p;
    }
    if (*p == 'e' || *p == 'E') {
      integral = false;
      ++p;
      if (*p == '+' || *p == '-') {
        ++p;
        if (!IsDigit(*p)) return LexError(p + 1, "invalid number; expected digit after exponent sign");
      } else if (!IsDigit(*p)) {
        return LexError(p + 1, "invalid number; expected '+', '-', or digit after exponent");
      }
      while (IsDigit(*p)) ++p;
    }
    m_p = p;
    m_scalar = GJsonValue();
    // A number with a fraction or exponent is a Float even when its value is whole: 1.0 and 1e2
    // are not integers. Integer returns false when 64 bits are too few, and the same characters
    // are then read as a double.
    if (integral && Integer(m_tokenStart, p, negative)) return Token::Scalar;
    double value = 0.0;
    // from_chars leaves `value` alone in this case, so 1e400 would come out as 0. The second
    // reading gives infinity for 1e400, which Value refuses, and 0 for 1e-400, which is kept.
    if (std::from_chars(m_tokenStart, p, value).ec == std::errc::result_out_of_range) {
      value = OutOfRangeNumber(m_tokenStart, p);
    }
    m_scalar.m_kind = GJsonValue::Kind::Float;
    m_scalar.m_float = value;  // an infinite one is refused where it stands for a value
    return Token::Scalar;
  }

  // An integer beyond 64 bits is read as a floating-point number.
  bool Integer(const char* first, const char* last, bool negative) {
    // Negative numbers must fit a signed 64-bit integer; others get the unsigned range. So
    // 9223372036854775807 is an Integer, 9223372036854775808 a LargeInteger, and
    // 18446744073709551616 falls back to Float.
    if (negative) {
      std::int64_t value = 0;
      if (std::from_chars(first, last, value).ec != std::errc()) return false;
      m_scalar.m_kind = GJsonValue::Kind::Integer;
      m_scalar.m_integer = value;
      return true;
    }
    std::uint64_t value = 0;
    if (std::from_chars(first, last, value).ec != std::errc()) return false;
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      m_scalar.m_kind = GJsonValue::Kind::LargeInteger;
      m_scalar.m_largeInteger = value;
    } else {
      m_scalar.m_kind = GJsonValue::Kind::Integer;
      m_scalar.m_integer = static_cast<std::int64_t>(value);
    }
    return true;
  }

  // Reads the value that begins with `token` into `out`.
  void Value(Token token, GJsonValue& out) {
    switch (token) {
      case Token::Scalar:
        // Checked here and not in Number, so that a number standing where no value may stand gets
        // the syntax error instead.
        if (m_scalar.GetKind() == GJsonValue::Kind::Float && !std::isfinite(m_scalar.m_float)) {
          Fail(LineAndColumn(m_p) + ": number overflow parsing '" + LastRead(m_p) + "'");
        }
        out = m_scalar;
        return;
      case Token::BeginArray:
        Array(out);
        return;
      case Token::BeginObject:
        Object(out);
        return;
      case Token::Error:
        SyntaxError(token, "value", nullptr);
      default:
        SyntaxError(token, "value", "'[', '{', or a literal");
    }
  }

  void Array(GJsonValue& out) {
    Open(true);
    Token token = Next();
    if (token != Token::EndArray) {
      for (;;) {
        GJsonValue element;
        Value(token, element);
        m_pending.push_back(element);
        token = Next();
        if (token == Token::EndArray) break;
        if (token != Token::ValueSeparator) SyntaxError(token, "array", "']'");
        // After a comma the next token goes straight to Value, so the bracket in "[1,]" is refused
        // as unexpected.
        token = Next();
      }
    }
    Close(out, GJsonValue::Kind::Array);
  }

  void Object(GJsonValue& out) {
    Open(false);
    Token token = Next();
    if (token != Token::EndObject) {
      for (;;) {
        if (token != Token::Scalar || !m_scalar.IsText()) SyntaxError(token, "object key", "string literal");
        // Taken before the next token is read, which overwrites m_scalar. The view stays good
        // because it points into the tree's buffer.
        const std::string_view key = m_scalar.Text();
        CheckKeyIsNew(key);
        m_frames.back().key = key;
        token = Next();
        if (token != Token::NameSeparator) SyntaxError(token, "object separator", "':'");
        GJsonValue member;
        Value(Next(), member);
        // Set after Value has run, because for a scalar Value assigns the whole of `member` and
        // would wipe the key.
        member.m_key = key.data();
        member.m_keyLength = static_cast<std::uint32_t>(key.size());
        m_pending.push_back(member);
        token = Next();
        if (token == Token::EndObject) break;
        if (token != Token::ValueSeparator) SyntaxError(token, "object", "'}'");
        token = Next();
      }
    }
    Close(out, GJsonValue::Kind::Object);
  }

  void Open(bool array) {
    // Bounds the recursion of Value, Array and Object, and with it the use of the call stack: 100
    // open containers are allowed and the next one is refused.
    if (m_frames.size() >= GDocumentFormat::kMaxJsonDepth) {
      const std::string path = NextPath();
      Fail((path.empty() ? std::string("document") : path) + ": nested deeper than " +
           std::to_string(GDocumentFormat::kMaxJsonDepth) + " levels");
    }
    m_frames.push_back(Frame{m_pending.size(), array, {}, nullptr});
  }

  // Moves the children of the innermost container from the stack to a block. They now have lasting
  // addresses, so their own children can be pointed at them. The container itself is still a local
  // of the caller; its address is given to these children later, when its parent closes or Parse
  // places the root.
  void Close(GJsonValue& out, GJsonValue::Kind kind) {
    const std::size_t first = m_frames.back().first;
    const std::size_t count = m_pending.size() - first;
    GJsonValue* children = Allocate(count);
    std::copy(m_pending.begin() + static_cast<std::ptrdiff_t>(first), m_pending.end(), children);
    m_pending.resize(first);
    for (std::size_t i = 0; i < count; ++i) AdoptChildren(children[i]);
    out.m_kind = kind;
    out.m_children = children;
    out.m_length = static_cast<std::uint32_t>(count);
    m_frames.pop_back();
  }

  // Once a container has its place in a block, its children learn it.
  static void AdoptChildren(GJsonValue& container) {
    if (!container.IsArray() && !container.IsObject()) return;
    for (std::uint32_t i = 0; i < container.m_length; ++i) container.m_children[i].m_parent = &container;
  }

  void CheckKeyIsNew(std::string_view key) {
    Frame& frame = m_frames.back();
    bool repeated = false;
    if (frame.keys) {
      repeated = !frame.keys->insert(key).second;
    } else {
      for (std::size_t i = frame.first; i < m_pending.size() && !repeated; ++i) repeated = m_pending[i].Key() == key;
      // Comparing is quadratic, so larger objects switch to a set. At the 17th key there are 16
      // members before it: they go into the set together with the new key, whose member is not on
      // the stack yet. From the 18th key on, the insert alone tells a repeat.
      if (!repeated && m_pending.size() - frame.first >= kKeysComparedInline) {
        frame.keys = std::make_unique<std::unordered_set<std::string_view>>();
        for (std::size_t i = frame.first; i < m_pending.size(); ++i) frame.keys->insert(m_pending[i].Key());
        frame.keys->insert(key);
      }
    }
    if (repeated) {
      Fail(GJsonExpect::Member(PathOfFrame(m_frames.size() - 1), std::string(key)) + ": the key appears twice");
    }
  }

  GJsonValue* Allocate(std::size_t count) {
    if (count == 0) return nullptr;
    if (count > m_freeCount) {
      // When the rest of the current block is too small it is given up, so that the children stay
      // in one piece: with 96 values free, a request for 100 starts a new block. A request for
      // 5000 gets a block of exactly that size. Blocks are separate arrays, so values handed out
      // earlier do not move.
      const std::size_t size = std::max(count, kBlockValues);
      m_tree.m_blocks.emplace_back(new GJsonValue[size]);
      m_free = m_tree.m_blocks.back().get();
      m_freeCount = size;
    }
    GJsonValue* values = m_free;
    m_free += count;
    m_freeCount -= count;
    return values;
  }

  // The path of the container open at `depth` (0: the root).
  std::string PathOfFrame(std::size_t depth) const {
    std::string path;
    for (std::size_t i = 0; i < depth; ++i) {
      // The container one deeper is the child of this one after its complete children.
      const Frame& frame = m_frames[i];
      // With "format" and "version" read, the array under "layers" begins at stack position 2. Its
      // first element, once complete, fills that slot, so the second element's frame begins at 3,
      // and 3 - 2 gives layers[1].
      path = frame.array ? GJsonExpect::Element(path, m_frames[i + 1].first - frame.first)
                         : GJsonExpect::Member(path, std::string(frame.key));
    }
    return path;
  }

  // The path of the value read next.
  std::string NextPath() const {
    if (m_frames.empty()) return std::string();
    const Frame& top = m_frames.back();
    const std::string path = PathOfFrame(m_frames.size() - 1);
    // Complete children lie on the stack above `first`, so their number is the index of the
    // element to come.
    return top.array ? GJsonExpect::Element(path, m_pending.size() - top.first)
                     : GJsonExpect::Member(path, std::string(top.key));
  }

  [[noreturn]] void SyntaxError(Token token, const char* context, const char* expected) const {
    std::string message = std::string("syntax error while parsing ") + context + " - ";
    const char* end = m_p;
    if (token == Token::Error) {
      message += m_error + "; last read: '" + LastRead(m_errorEnd) + "'";
      // For an unreadable token the position is that of the offending byte, since m_p may still
      // stand at the token's start.
      end = m_errorEnd;
    } else {
      message += std::string("unexpected ") + TokenName(token);
      // One past the terminator; LineAndColumn limits it to the length of the text.
      if (token == Token::EndOfInput) end = m_tokenStart + 1;
    }
    if (expected) message += std::string("; expected ") + expected;
    Fail(LineAndColumn(end) + ": " + message);
  }

  const char* TokenName(Token token) const {
    switch (token) {
      case Token::Scalar:
        switch (m_scalar.GetKind()) {
          case GJsonValue::Kind::Null:
            return "null literal";
          case GJsonValue::Kind::Boolean:
            return m_scalar.Boolean() ? "true literal" : "false literal";
          case GJsonValue::Kind::Text:
            return "string literal";
          default:
            return "number literal";
        }
      case Token::BeginArray:
        return "'['";
      case Token::EndArray:
        return "']'";
      case Token::BeginObject:
        return "'{'";
      case Token::EndObject:
        return "'}'";
      case Token::NameSeparator:
        return "':'";
      case Token::ValueSeparator:
        return "','";
      case Token::EndOfInput:
        return "end of input";
      case Token::Error:
        break;
    }
    return "<parse error>";
  }

  // The token read up to `end`, from its last kLastReadShown bytes, control characters spelled
  // out. Taken from the caller's text: the tree's copy has escapes replaced.
  std::string LastRead(const char* end) const {
    std::size_t from = static_cast<std::size_t>(m_tokenStart - m_begin);
    // `end` may lie beyond the terminator, so it is cut to the text before indexing.
    const std::size_t to = std::min(static_cast<std::size_t>(end - m_begin), m_original.size());
    std::string shown;
    if (to - from > kLastReadShown) {
      // Keeps the last 40 bytes. The cut may fall within a UTF-8 sequence, so the loop below skips
      // continuation bytes and the message stays well-formed.
      from = to - kLastReadShown;
      while (from < to && (static_cast<unsigned char>(m_original[from]) & 0xC0) == 0x80) ++from;
      shown = "...";
    }
    for (std::size_t i = from; i < to; ++i) {
      const unsigned char c = static_cast<unsigned char>(m_original[i]);
      if (c < 0x20) {
        char code[12];
        std::snprintf(code, sizeof code, "<U+%04X>", c);
        shown += code;
      } else {
        shown += static_cast<char>(c);
      }
    }
    return shown;
  }

  // The line and column of the byte before `end`, as an editor counts them (from 1 and 0).
  std::string LineAndColumn(const char* end) const {
    const std::size_t position = std::min(static_cast<std::size_t>(end - m_begin), m_original.size());
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(m_original.begin(), m_original.begin() + static_cast<std::ptrdiff_t>(position), '\n'));
    const std::size_t lineStart = position == 0 ? std::string::npos : m_original.rfind('\n', position - 1);
    const std::size_t column = lineStart == std::string::npos ? position : position - lineStart - 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
  }

  [[noreturn]] static void Fail(const std::string& message) { throw GDocumentFileError(message); }

  const std::string& m_original;
  GJsonTree& m_tree;
  char* m_begin = nullptr;
  const char* m_end = nullptr;
  char* m_p = nullptr;
  char* m_tokenStart = nullptr;
  const char* m_errorEnd = nullptr;
  std::string m_error;
  // Overwritten by the next scalar, so Value copies it before reading on.
  GJsonValue m_scalar;               // the last scalar token
  std::vector<GJsonValue> m_pending;  // the children of the open containers, outermost first
  std::vector<Frame> m_frames;        // the open containers, outermost first
  GJsonValue* m_free = nullptr;       // in the last block
  std::size_t m_freeCount = 0;
};

// The parser lives for this one statement and refers to `text` just that long. What the values
// point to belongs to the tree. On an error the exception leaves here and the partly filled tree
// is destroyed.
GJsonTree GJsonTree::Parse(const std::string& text) {
  GJsonTree tree;
  GJsonTreeParser(text, tree).Parse();
  return tree;
}
