// A small writer of JSON text: objects, arrays, strings, numbers and booleans, written in order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hostsim::output {

class JsonWriter {
 public:
  JsonWriter& beginObject();
  JsonWriter& endObject();
  JsonWriter& beginArray();
  JsonWriter& endArray();
  // The name of the next member of the current object.
  JsonWriter& key(std::string_view name);
  JsonWriter& value(std::string_view text);  // UTF-8
  JsonWriter& value(const char* text) { return value(std::string_view(text)); }
  JsonWriter& value(const std::u16string& text);
  JsonWriter& value(double number);  // shortest text that reads back the same; non-finite as null
  JsonWriter& value(int number) { return value(static_cast<double>(number)); }
  JsonWriter& value(bool flag);

  // The text written so far; complete once every object and array is closed.
  const std::string& text() const { return out_; }

 private:
  void separate();
  void writeString(std::string_view text);
  void indent();

  std::string out_;
  std::vector<bool> first_;  // per open container: no member written yet
  bool afterKey_ = false;
};

// The shortest decimal text of `value` that reads back as the same double.
std::string formatNumber(double value);

}  // namespace hostsim::output
