// Icon (.ico) and cursor (.cur) files split as Windows keeps them in a module: each image
// a resource of its own (RT_ICON, or RT_CURSOR led by its hot spot) and one group
// resource (RT_GROUP_ICON / RT_GROUP_CURSOR) that lists them by id.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

struct SplitIcon {
  std::vector<std::vector<uint8_t>> images;  // the images get ids firstId, firstId + 1, ...
  std::vector<uint8_t> group;
};

// Throws CompileError when the file is not an icon (or cursor) file.
SplitIcon SplitIconFile(const std::vector<uint8_t>& file, bool cursor, uint16_t firstId,
                        const std::string& fileName);

}  // namespace rc
