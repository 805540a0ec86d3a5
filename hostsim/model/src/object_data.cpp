/*
 * Reads and writes a shape's value for one of the document's data fields. Both calls reject a
 * field the document does not declare, and the setter records its edit inside a Document::Change
 * named "SetObjectData".
 */
#include "hostsim/model/object_data.h"

#include "hostsim/model/host_error.h"
#include "hostsim/model/utf.h"

namespace hostsim::model {

namespace {

void RequireField(const Document& doc, const std::u16string& field) {
  if (!doc.HasField(field))
    throw HostError(E_INVALIDARG, "The document has no data field \"" + ToUtf8(field) + "\"");
}

}  // namespace

std::u16string ObjectDataValue(const Document& doc, ShapeId shape, const std::u16string& field) {
  RequireField(doc, field);
  const auto& data = doc.Content().GetShape(shape).objectData;
  auto it = data.find(field);
  // A declared field that this shape has no value for reads as an empty string.
  return it == data.end() ? std::u16string() : it->second;
}

void SetObjectDataValue(Document& doc, ShapeId shape, const std::u16string& field,
                        const std::u16string& value) {
  RequireField(doc, field);
  // Looks the shape up before the Change begins, so if the lookup throws, no change has been
  // opened.
  doc.Content().GetShape(shape);
  Document::Change change(doc, u"SetObjectData");
  // operator[] adds the value when it is missing and overwrites it when it is present.
  doc.Content().Edit(shape).objectData[field] = value;
}

}  // namespace hostsim::model
