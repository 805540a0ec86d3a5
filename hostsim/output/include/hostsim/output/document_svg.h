// What a page of a document looks like, as SVG in millimetres (y flipped, the page's origin
// at its bottom-left). Bitmaps are embedded as PNG.
#pragma once

#include <cstddef>
#include <string>

#include "hostsim/model/document.h"

namespace hostsim::output {

// `page` is 1-based. Throws model::HostError for a page out of range.
std::string PageToSvg(const model::Document& doc, std::size_t page);

}  // namespace hostsim::output
