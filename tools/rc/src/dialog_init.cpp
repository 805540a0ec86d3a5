/*
 * Walks DLGINIT records one at a time, skipping each record's counted bytes, and reports the first
 * record that would carry a reader past the end, or any data left after the closing zero id.
 */
#include "dialog_init.h"

namespace rc {
namespace {

uint32_t LittleEndian(const std::vector<uint8_t>& data, std::size_t at, std::size_t bytes) {
  uint32_t value = 0;
  for (std::size_t k = bytes; k-- > 0;) value = (value << 8) | data[at + k];
  return value;
}

}  // namespace

std::optional<std::string> DialogInitProblem(const std::vector<uint8_t>& data) {
  std::size_t at = 0;
  for (int record = 1;; ++record) {
    const std::string which = "record " + std::to_string(record);
    // Comparing the remaining bytes (data.size() - at) keeps every check free of overflow, since
    // at never passes data.size().
    if (data.size() - at < 2) return "the data does not end with a 0 control id";
    const uint32_t id = LittleEndian(data, at, 2);
    if (id == 0) {
      if (at + 2 != data.size()) return "data follows the closing 0 control id";
      return std::nullopt;
    }
    if (data.size() - at < 8)
      return which + " (control " + std::to_string(id) + ") has no message and byte count";
    // The message word at offset 2 is not checked; the count sits at offset 4. E.g. a record with
    // count 3 followed by three bytes advances at by 11.
    const uint32_t count = LittleEndian(data, at + 4, 4);
    at += 8;
    if (data.size() - at < count) {
      return which + " (control " + std::to_string(id) + ") counts " + std::to_string(count) +
             " bytes but only " + std::to_string(data.size() - at) + " follow";
    }
    at += count;
  }
}

}  // namespace rc
