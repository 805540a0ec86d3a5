/*
 * Builds JSON text by appending to one string. first_ holds, for each open object or array,
 * whether it has no element yet, and afterKey_ marks that a key was just written. From these,
 * Separate decides whether a value needs a comma, a line break and two spaces of indent per open
 * level. Begin and End calls must pair up.
 */
#include "hostsim/output/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "hostsim/model/utf.h"

namespace hostsim::output {

std::string FormatNumber(double value) {
  if (!std::isfinite(value)) return "null";
  // Both zeros print "0". to_chars in fixed form gives the shortest round-trip digits with no
  // exponent, so 1e20 prints as "100000000000000000000"; 400 characters hold any finite double in
  // that form.
  if (value == 0) return "0";
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

void JsonWriter::Indent() {
  out_ += '\n';
  out_.append(first_.size() * 2, ' ');
}

void JsonWriter::Separate() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (first_.empty()) return;
  if (!first_.back()) out_ += ',';
  first_.back() = false;
  Indent();
}

JsonWriter& JsonWriter::BeginObject() {
  Separate();
  out_ += '{';
  first_.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  // A container with no elements closes right after its opening bracket, as "{}"; otherwise the
  // closing bracket goes on a new line at the outer indent.
  const bool empty = first_.back();
  first_.pop_back();
  if (!empty) Indent();
  out_ += '}';
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  Separate();
  out_ += '[';
  first_.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  EndObject();
  // Same layout as an object; only the closing character differs.
  out_.back() = ']';
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
  Separate();
  WriteString(name);
  out_ += ": ";
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::Value(std::string_view text) {
  Separate();
  WriteString(text);
  return *this;
}

void JsonWriter::WriteString(std::string_view text) {
  out_ += '"';
  for (char c : text) {
    switch (c) {
      case '"':
        out_ += "\\\"";
        break;
      case '\\':
        out_ += "\\\\";
        break;
      case '\n':
        out_ += "\\n";
        break;
      case '\r':
        out_ += "\\r";
        break;
      case '\t':
        out_ += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
          out_ += escape;
        } else {
          out_ += c;
        }
    }
  }
  out_ += '"';
}

JsonWriter& JsonWriter::Value(const std::u16string& text) {
  return Value(std::string_view(model::ToUtf8(text)));
}

JsonWriter& JsonWriter::Value(double number) {
  Separate();
  out_ += FormatNumber(number);
  return *this;
}

JsonWriter& JsonWriter::Value(bool flag) {
  Separate();
  out_ += flag ? "true" : "false";
  return *this;
}

}  // namespace hostsim::output
