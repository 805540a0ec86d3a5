// A small writer of JSON text: objects, arrays, strings, numbers and booleans, written in order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hostsim::output {

class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  // The name of the next member of the current object.
  JsonWriter& Key(std::string_view name);
  JsonWriter& Value(std::string_view text);  // UTF-8
  JsonWriter& Value(const char* text) { return Value(std::string_view(text)); }
  JsonWriter& Value(const std::u16string& text);
  JsonWriter& Value(double number);  // shortest text that reads back the same; non-finite as null
  JsonWriter& Value(int number) { return Value(static_cast<double>(number)); }
  JsonWriter& Value(bool flag);

  // The text written so far; complete once every object and array is closed.
  const std::string& Text() const { return out_; }

 private:
  void Separate();
  void WriteString(std::string_view text);
  void Indent();

  std::string out_;
  std::vector<bool> first_;  // per open container: no member written yet
  bool afterKey_ = false;
};

// The shortest decimal text of `value` that reads back as the same double.
std::string FormatNumber(double value);

}  // namespace hostsim::output
