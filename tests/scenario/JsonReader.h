/*
 * Turns JSON text into a tree of JsonValue nodes by recursive descent. JsonReader::parse first
 * checks the encoding of the whole text, then reads one value and refuses anything but white space
 * after it. Objects and arrays recurse through parseValue, and all the reading methods share one
 * cursor, pos_, which each leaves just past what it consumed. A fault is thrown at once, so no
 * partial tree is returned. Callers then walk the tree with find, at and keys.
 */
#pragma once
// A strict little JSON reader for the tests: it accepts exactly what the JSON grammar allows
// (no trailing commas, no control characters in strings, no NaN) so that a dump it reads is one
// any standard parser reads too. Objects keep their field order.

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace scenario {

// Declared ahead because JsonValue and JsonField contain each other; the lookups that touch a
// field's members are therefore defined only after JsonField is complete.
struct JsonField;

// Only the member that matches `type` carries the value; the others keep their defaults. A false
// and a null both leave `boolean` false, so `type` is what tells them apart.
struct JsonValue {
  enum class Type { Null, Bool, Number, String, Array, Object };
  Type type = Type::Null;
  bool boolean = false;
  double number = 0;
  bool integral = false;  // the number was written without '.' or an exponent
  std::string text;
  std::vector<JsonValue> items;
  std::vector<JsonField> fields;

  bool isNull() const { return type == Type::Null; }
  // The field `key`, or null when there is none. The pointer leads into this value, so it lasts
  // only as long as the value does.
  const JsonValue* find(std::string_view key) const;
  // The field `key`; throws when there is none, so a test fails with a message.
  const JsonValue& at(std::string_view key) const;
  std::vector<std::string> keys() const;
};

// A field of an object: its name and its value.
struct JsonField {
  std::string first;
  JsonValue second;
};

// A linear search in written order, so the first of two fields with the same name wins. A value
// that is not an object has no fields and gives null.
inline const JsonValue* JsonValue::find(std::string_view key) const {
  for (const auto& [k, v] : fields)
    if (k == key) return &v;
  return nullptr;
}

// The type is not checked: asking a number or an array for a field throws the same message as a
// missing one.
inline const JsonValue& JsonValue::at(std::string_view key) const {
  if (const JsonValue* v = find(key)) return *v;
  throw std::runtime_error("no field \"" + std::string(key) + "\"");
}

// Names come in document order and a repeated name is listed each time, which lets a test check
// the order a writer used.
inline std::vector<std::string> JsonValue::keys() const {
  std::vector<std::string> out;
  for (const auto& field : fields) out.push_back(field.first);
  return out;
}

// Each call of parse makes a reader of its own. The parse methods for objects, arrays, strings and
// numbers expect the cursor on the first character of their construct; parseValue alone skips
// leading space.
class JsonReader {
 public:
  // Parses one whole document; throws std::runtime_error naming the offset of a fault.
  static JsonValue parse(std::string_view text) {
    JsonReader reader(text);
    reader.checkUtf8();
    JsonValue value = reader.parseValue();
    reader.skipSpace();
    // Also catches what a value leaves behind: in "01" the number ends after the 0, and the 1 is
    // faulted here.
    if (reader.pos_ != text.size()) reader.fault("text after the value");
    return value;
  }

 private:
  explicit JsonReader(std::string_view text) : text_(text) {}

  // The whole text must be UTF-8: no stray continuation bytes, overlong forms or surrogates.
  void checkUtf8() {
    for (pos_ = 0; pos_ < text_.size();) {
      const auto lead = static_cast<unsigned char>(text_[pos_]);
      // C0 and C1 could only begin overlong forms and F5 upwards would exceed U+10FFFF, so they
      // get length 0, as continuation bytes do.
      const std::size_t length = lead < 0x80                    ? 1
                                 : lead >= 0xC2 && lead <= 0xDF ? 2
                                 : lead >= 0xE0 && lead <= 0xEF ? 3
                                 : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                : 0;
      if (length == 0 || pos_ + length > text_.size()) fault("invalid UTF-8");
      // Keeps the payload bits of the lead byte: the mask is 1F, 0F or 07 for 2, 3 or 4 bytes. For
      // E2 82 AC it leaves 2, and the loop makes that 82 and then 20AC, the euro sign.
      unsigned cp = length == 1 ? lead : lead & (0x3F >> (length - 1));
      for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text_[pos_ + k]);
        if ((next & 0xC0) != 0x80) fault("invalid UTF-8");
        cp = (cp << 6) | (next & 0x3F);
      }
      // The smallest code point that needs each length, indexed by length. E0 80 AF decodes to 2F,
      // below 800, and is refused as overlong.
      const unsigned minimum[] = {0, 0, 0x80, 0x800, 0x10000};
      if (cp < minimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) fault("invalid UTF-8");
      pos_ += length;
    }
    // The check used the same cursor as the parser, so it has to go back to the start.
    pos_ = 0;
  }

  [[noreturn]] void fault(const std::string& what) const {
    throw std::runtime_error("JSON: " + what + " at offset " + std::to_string(pos_));
  }
  // The end of the text reads as '\0', which none of the callers looks for, so a text cut short
  // falls through to their fault branches.
  char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  void expect(char c) {
    if (peek() != c) fault(std::string("expected '") + c + "'");
    ++pos_;
  }
  void skipSpace() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
      ++pos_;
  }
  // Moves the cursor only on a full match, so alternatives can be tried in turn. It does not look
  // at what follows the word: "nullx" matches here and the x is refused by the caller.
  bool literal(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  JsonValue parseValue() {
    skipSpace();
    // Starts as a null, with boolean false, so the null branch has only to consume its word and
    // the false branch only to set the type.
    JsonValue v;
    const char c = peek();
    if (c == '{') return parseObject();
    if (c == '[') return parseArray();
    if (c == '"') {
      v.type = JsonValue::Type::String;
      v.text = parseString();
    } else if (literal("null")) {
    } else if (literal("true")) {
      v.type = JsonValue::Type::Bool;
      v.boolean = true;
    } else if (literal("false")) {
      v.type = JsonValue::Type::Bool;
    } else {
      parseNumber(v);
    }
    return v;
  }

  JsonValue parseObject() {
    JsonValue v;
    v.type = JsonValue::Type::Object;
    expect('{');
    skipSpace();
    // Tested before the loop because a field must follow every comma: once inside, a '}' right
    // after ',' fails in parseString.
    if (peek() == '}') return ++pos_, v;
    for (;;) {
      skipSpace();
      std::string key = parseString();
      skipSpace();
      expect(':');
      v.fields.push_back({std::move(key), parseValue()});
      skipSpace();
      if (peek() == '}') return ++pos_, v;
      expect(',');
    }
  }

  JsonValue parseArray() {
    JsonValue v;
    v.type = JsonValue::Type::Array;
    expect('[');
    skipSpace();
    if (peek() == ']') return ++pos_, v;
    for (;;) {
      v.items.push_back(parseValue());
      skipSpace();
      if (peek() == ']') return ++pos_, v;
      expect(',');
    }
  }

  void parseNumber(JsonValue& v) {
    const std::size_t start = pos_;
    if (peek() == '-') ++pos_;
    // A leading zero stands alone, so no further digits are taken after it.
    if (peek() == '0')
      ++pos_;
    else if (!digits())
      fault("expected a value");
    // Holds until a fraction or an exponent is met: 100 is integral, while 100.0 and 1e2 are not,
    // though their values are equal.
    v.integral = true;
    if (peek() == '.') {
      ++pos_;
      if (!digits()) fault("expected digits after '.'");
      v.integral = false;
    }
    if (peek() == 'e' || peek() == 'E') {
      ++pos_;
      if (peek() == '+' || peek() == '-') ++pos_;
      if (!digits()) fault("expected exponent digits");
      v.integral = false;
    }
    v.type = JsonValue::Type::Number;
    // stod also understands forms such as "inf" and hexadecimal, but only the span already matched
    // by the steps above reaches it.
    v.number = std::stod(std::string(text_.substr(start, pos_ - start)));
  }
  // Consumes a run of digits and tells whether there was at least one, which is what rejects "1."
  // and "1e".
  bool digits() {
    const std::size_t start = pos_;
    while (peek() >= '0' && peek() <= '9') ++pos_;
    return pos_ > start;
  }

  std::string parseString() {
    expect('"');
    std::string out;
    for (;;) {
      if (pos_ >= text_.size()) fault("unterminated string");
      // Unsigned, because where char is signed the bytes of a multi-byte character would be
      // negative and fail the control character test below.
      const auto c = static_cast<unsigned char>(text_[pos_++]);
      if (c == '"') return out;
      if (c < 0x20) fault("raw control character in a string");
      // Bytes of multi-byte characters are copied one by one; checkUtf8 has already passed them.
      if (c != '\\') {
        out += static_cast<char>(c);
        continue;
      }
      const char e = peek();
      ++pos_;
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u':
          appendUtf8(out, parseEscapedCodePoint());
          break;
        default:
          fault("bad escape");
      }
    }
  }
  unsigned hex4() {
    // Checked first because substr near the end would return fewer than four characters without
    // complaint.
    if (pos_ + 4 > text_.size()) fault("short \\u escape");
    const unsigned value = static_cast<unsigned>(std::stoul(std::string(text_.substr(pos_, 4)), nullptr, 16));
    pos_ += 4;
    return value;
  }
  unsigned parseEscapedCodePoint() {
    unsigned cp = hex4();
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      if (!literal("\\u")) fault("lone high surrogate");
      const unsigned low = hex4();
      if (low < 0xDC00 || low > 0xDFFF) fault("bad low surrogate");
      // Each half carries ten bits. D83D DE00 gives 10000 + (3D << 10) + 200 = 1F600.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
      fault("lone low surrogate");
    }
    return cp;
  }
  // Expects a code point that is not a surrogate, as parseEscapedCodePoint ensures. F1 takes two
  // bytes: C0 | 3 = C3 and 80 | 31 = B1.
  static void appendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  // A view, so the caller's text must outlive the parse. The resulting values own their strings
  // and do not depend on it.
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace scenario
