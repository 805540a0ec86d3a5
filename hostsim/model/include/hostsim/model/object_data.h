// Object data: one value per document data field on each shape, kept as text.
#pragma once

#include <string>

#include "hostsim/model/document.h"

namespace hostsim::model {

// Both throw HostError when the document has no field of that name. A value never set
// reads as the empty text.
std::u16string ObjectDataValue(const Document& doc, ShapeId shape, const std::u16string& field);
void SetObjectDataValue(Document& doc, ShapeId shape, const std::u16string& field,
                        const std::u16string& value);

}  // namespace hostsim::model
