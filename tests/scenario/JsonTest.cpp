// The JSON writer of the dumps: escaping, UTF-8 checking, numbers and separators.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/headless/Json.h"
#include "scenario/JsonReader.h"

namespace {

using torreta::jsonQuote;
using torreta::JsonWriter;

// The NUL case gives its length explicitly, since a plain literal would end at the NUL. The delete
// character 7f is expected escaped too, while '/' is left as it is.
TEST(Json, EscapesWhatJsonRequires) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain", "\"plain\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"a\\b", "\"a\\\\b\""},
      {"line\nnext\r\ttab\b\f", "\"line\\nnext\\r\\ttab\\b\\f\""},
      {std::string("nul\0x", 5), "\"nul\\u0000x\""},
      {"\x01\x1f\x7f", "\"\\u0001\\u001f\\u007f\""},
      {"/ stays", "\"/ stays\""},
  };
  for (const auto& [text, quoted] : cases) EXPECT_EQ(jsonQuote(text), quoted);
}

// One replacement is expected per bad byte, not per bad sequence, so the three bytes of an
// overlong '/' give three. In "\xc3(" only the lead byte is replaced and the parenthesis survives.
// The expected text is the six-character escape, not the character itself.
TEST(Json, PassesValidUtf8AndReplacesEveryInvalidByte) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"cañón ÑANDÚ", "cañón ÑANDÚ"},
      {"€ 😀 \u2028", "€ 😀 \u2028"},
      {"\xff", "\\ufffd"},                                   // never a UTF-8 byte
      {"\xc3", "\\ufffd"},                                   // a lead byte cut short at the end
      {"\xc3(", "\\ufffd("},                                 // a lead byte without its continuation
      {"\x80", "\\ufffd"},                                   // a lone continuation byte
      {"\xc0\x80", "\\ufffd\\ufffd"},                        // an overlong NUL
      {"\xe0\x80\xaf", "\\ufffd\\ufffd\\ufffd"},             // an overlong '/'
      {"\xed\xa0\x80", "\\ufffd\\ufffd\\ufffd"},             // a UTF-16 surrogate
      {"\xf4\x90\x80\x80", "\\ufffd\\ufffd\\ufffd\\ufffd"},  // above U+10FFFF
  };
  for (const auto& [text, body] : cases) {
    const std::string quoted = jsonQuote(text);
    EXPECT_EQ(quoted, "\"" + body + "\"") << body;
    // Reading the result back shows that the quoted text is itself valid UTF-8 and valid JSON.
    EXPECT_NO_THROW(scenario::JsonReader::parse(quoted)) << quoted;
  }
}

// A float must print as 0.1, not with the extra digits of its widening to double, and a whole
// float keeps ".0" where an integer has none. The int64 is -(2^53 + 1), which no double can hold,
// so it would come out changed if it passed through one.
TEST(Json, NumbersKeepTheirKindAndNonFiniteOnesAreNull) {
  JsonWriter json;
  json.beginArray()
      .value(0.1f)
      .value(1.0f)
      .value(-0.0f)
      .value(1e20f)
      .value(0.1)
      .value(3)
      .value(std::int64_t{-9007199254740993})
      .value(std::numeric_limits<float>::quiet_NaN())
      .value(std::numeric_limits<double>::infinity())
      .value(-std::numeric_limits<float>::infinity())
      .endArray();
  // Compared as text, because the reader stores numbers as doubles and would round the large
  // integer.
  EXPECT_EQ(json.text(), "[0.1,1.0,-0.0,1e+20,0.1,3,-9007199254740993,null,null,null]");
  EXPECT_NO_THROW(scenario::JsonReader::parse(json.text()));
}

// "b" is written before "a" so that a writer that sorted its keys would fail. Empty and nested
// containers check that commas go between siblings only.
TEST(Json, SeparatesFieldsAndNestsInCallOrder) {
  JsonWriter json;
  json.beginObject()
      .key("b")
      .value(true)
      .key("a")
      .beginArray()
      .endArray()
      .key("o")
      .beginObject()
      .key("x")
      .null()
      .key("y")
      .beginArray()
      .value("s")
      .beginObject()
      .endObject()
      .endArray()
      .endObject()
      .key("q\"k")
      .value(false)
      .endObject();
  EXPECT_EQ(json.text(), R"({"b":true,"a":[],"o":{"x":null,"y":["s",{}]},"q\"k":false})");
  const auto parsed = scenario::JsonReader::parse(json.text());
  // The reader undoes the escape, so the last key comes back with its bare quote.
  EXPECT_EQ(parsed.keys(), (std::vector<std::string>{"b", "a", "o", "q\"k"}));
}

}  // namespace
