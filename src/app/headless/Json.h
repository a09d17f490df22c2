#pragma once
// A small JSON writer for one-line records. Keys and values are written in call order, so the
// field order of a record is the order of the code that writes it. Strings are escaped for
// any standard parser: quotes, backslashes and control characters are escaped, valid UTF-8
// passes through unchanged and each invalid byte becomes U+FFFD. Numbers that are not finite
// are written as null.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace torreta {

class JsonWriter {
 public:
  JsonWriter& beginObject();
  JsonWriter& endObject();
  JsonWriter& beginArray();
  JsonWriter& endArray();
  // Inside an object: the key of the next value.
  JsonWriter& key(std::string_view name);

  JsonWriter& value(std::string_view text);
  JsonWriter& value(const char* text) { return value(std::string_view(text)); }
  JsonWriter& value(bool on);
  JsonWriter& value(int number) { return value(static_cast<std::int64_t>(number)); }
  JsonWriter& value(std::int64_t number);
  // Shortest text that reads back as the same float, always with a '.' or an exponent so that
  // a float never looks like an integer.
  JsonWriter& value(float number);
  JsonWriter& value(double number);
  JsonWriter& null();

  const std::string& text() const { return out_; }

 private:
  void beforeValue();
  std::string out_;
  // One entry per open object or array: whether it has had an element yet.
  std::vector<bool> hasElement_;
  bool afterKey_ = false;
};

// `text` as a quoted JSON string.
std::string jsonQuote(std::string_view text);

}  // namespace torreta
