#include "hostsim/model/object_data.h"

#include "hostsim/model/host_error.h"
#include "hostsim/model/utf.h"

namespace hostsim::model {

namespace {

void requireField(const Document& doc, const std::u16string& field) {
  if (!doc.hasField(field))
    throw HostError(E_INVALIDARG, "The document has no data field \"" + toUtf8(field) + "\"");
}

}  // namespace

std::u16string objectDataValue(const Document& doc, ShapeId shape, const std::u16string& field) {
  requireField(doc, field);
  const auto& data = doc.content().shape(shape).objectData;
  auto it = data.find(field);
  return it == data.end() ? std::u16string() : it->second;
}

void setObjectDataValue(Document& doc, ShapeId shape, const std::u16string& field,
                        const std::u16string& value) {
  requireField(doc, field);
  doc.content().shape(shape);
  Document::Change change(doc, u"SetObjectData");
  doc.content().edit(shape).objectData[field] = value;
}

}  // namespace hostsim::model
