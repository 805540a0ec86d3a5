// PNG encoding of RGBA pixels through libpng, and base64 for embedding.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hostsim/model/bitmap.h"

namespace hostsim::output {

std::vector<std::uint8_t> EncodePng(const model::BitmapData& bitmap);
std::string Base64(const std::vector<std::uint8_t>& bytes);

}  // namespace hostsim::output
