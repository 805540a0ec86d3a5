// Makers of the host objects (each returns a new object with one reference) and the readers
// that find the model behind an object a plug-in passes back.
#pragma once

#include <host/host.h>

#include <functional>
#include <optional>
#include <vector>

#include "hostsim/com/session.h"
#include "hostsim/model/document.h"

namespace hostsim::com {

using model::DocumentId;
using model::LayerId;
using model::ShapeId;

// The shapes a live collection lists, read anew at every call.
using ShapeLister = std::function<std::vector<ShapeId>()>;

HostApplication* newApplication(SessionPtr session);
HostWindow* newWindow(SessionPtr session);
HostDocuments* newDocuments(SessionPtr session);
HostDocument* newDocument(SessionPtr session, DocumentId doc);
HostDocumentWindow* newDocumentWindow(SessionPtr session, DocumentId doc);
HostUnitPair* newUnitPair(SessionPtr session, DocumentId doc);
HostSelectionInfo* newSelectionInfo(SessionPtr session, DocumentId doc);
HostDataFields* newDataFields(SessionPtr session, DocumentId doc);
// The document's default style (no shape) or a shape's fill and outline.
HostAttributeSet* newAttributeSet(SessionPtr session, DocumentId doc, std::optional<ShapeId> shape);
HostPages* newPages(SessionPtr session, DocumentId doc);
HostPage* newPage(SessionPtr session, DocumentId doc, std::size_t page);
HostLayer* newLayer(SessionPtr session, DocumentId doc, LayerId layer);
HostShape* newShape(SessionPtr session, DocumentId doc, ShapeId shape);
HostShape* newSelectionShape(SessionPtr session, DocumentId doc);
HostShapes* newShapes(SessionPtr session, DocumentId doc, ShapeLister lister);
HostShapeRange* newShapeRange(SessionPtr session, std::optional<DocumentId> doc,
                              std::vector<ShapeId> shapes);
HostPowerClip* newPowerClip(SessionPtr session, DocumentId doc, ShapeId owner);
HostFill* newFill(SessionPtr session, DocumentId doc, ShapeId shape);
HostFountain* newFountain(SessionPtr session, DocumentId doc, ShapeId shape);
HostColourStops* newColourStops(SessionPtr session, DocumentId doc, ShapeId shape);
HostOutline* newOutline(SessionPtr session, DocumentId doc, ShapeId shape);
HostColour* newColour(SessionPtr session, const model::Colour& value);
// The uniform fill colour of a shape, read and changed in place.
HostColour* newFillColour(SessionPtr session, DocumentId doc, ShapeId shape);
HostText* newText(SessionPtr session, DocumentId doc, ShapeId shape);
HostTextRange* newTextRange(SessionPtr session, DocumentId doc, ShapeId shape, LONG start,
                            LONG count);
HostObjectData* newObjectData(SessionPtr session, DocumentId doc, ShapeId shape);
HostDataItem* newDataItem(SessionPtr session, DocumentId doc, ShapeId shape, std::u16string field);
IUnknown* newKeepAlive(SessionPtr session);
// Command bars and the workspace manager: IDispatch objects that hand out the current or the
// legacy library's interface, whichever is asked for.
IDispatch* newCommandBarsGateway(SessionPtr session);
IDispatch* newWorkspaceManagerGateway(SessionPtr session);

// The shapes an object stands for: one shape, or the selected shapes of the selection shape.
struct ShapeTargets {
  DocumentId doc = 0;
  std::vector<ShapeId> shapes;
};

// Each throws model::HostError: E_POINTER for null, E_INVALIDARG for an object of another host.
ShapeTargets targetsOf(HostShape* shape);
ShapeTargets targetsOf(HostShapeRange* range);
model::Colour colourOf(HostColour* colour);
// The shape and fill of a fill-bound colour; none for a colour value.
std::optional<std::pair<DocumentId, ShapeId>> fillBindingOf(HostColour* colour);

}  // namespace hostsim::com
