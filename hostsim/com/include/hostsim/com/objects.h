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

HostApplication* NewApplication(SessionPtr session);
HostWindow* NewWindow(SessionPtr session);
HostDocuments* NewDocuments(SessionPtr session);
HostDocument* NewDocument(SessionPtr session, DocumentId doc);
HostDocumentWindow* NewDocumentWindow(SessionPtr session, DocumentId doc);
HostUnitPair* NewUnitPair(SessionPtr session, DocumentId doc);
HostSelectionInfo* NewSelectionInfo(SessionPtr session, DocumentId doc);
HostDataFields* NewDataFields(SessionPtr session, DocumentId doc);
// The document's default style (no shape) or a shape's fill and outline.
HostAttributeSet* NewAttributeSet(SessionPtr session, DocumentId doc, std::optional<ShapeId> shape);
HostPages* NewPages(SessionPtr session, DocumentId doc);
HostPage* NewPage(SessionPtr session, DocumentId doc, std::size_t page);
HostLayer* NewLayer(SessionPtr session, DocumentId doc, LayerId layer);
HostShape* NewShape(SessionPtr session, DocumentId doc, ShapeId shape);
HostShape* NewSelectionShape(SessionPtr session, DocumentId doc);
HostShapes* NewShapes(SessionPtr session, DocumentId doc, ShapeLister lister);
HostShapeRange* NewShapeRange(SessionPtr session, std::optional<DocumentId> doc,
                              std::vector<ShapeId> shapes);
HostPowerClip* NewPowerClip(SessionPtr session, DocumentId doc, ShapeId owner);
HostFill* NewFill(SessionPtr session, DocumentId doc, ShapeId shape);
HostFountain* NewFountain(SessionPtr session, DocumentId doc, ShapeId shape);
HostColourStops* NewColourStops(SessionPtr session, DocumentId doc, ShapeId shape);
HostOutline* NewOutline(SessionPtr session, DocumentId doc, ShapeId shape);
HostColour* NewColour(SessionPtr session, const model::Colour& value);
// The uniform fill colour of a shape, read and changed in place.
HostColour* NewFillColour(SessionPtr session, DocumentId doc, ShapeId shape);
HostText* NewText(SessionPtr session, DocumentId doc, ShapeId shape);
HostTextRange* NewTextRange(SessionPtr session, DocumentId doc, ShapeId shape, LONG start,
                            LONG count);
HostObjectData* NewObjectData(SessionPtr session, DocumentId doc, ShapeId shape);
HostDataItem* NewDataItem(SessionPtr session, DocumentId doc, ShapeId shape, std::u16string field);
IUnknown* NewKeepAlive(SessionPtr session);
// Command bars and the workspace manager: IDispatch objects that hand out the current or the
// legacy library's interface, whichever is asked for.
IDispatch* NewCommandBarsGateway(SessionPtr session);
IDispatch* NewWorkspaceManagerGateway(SessionPtr session);

// The shapes an object stands for: one shape, or the selected shapes of the selection shape.
struct ShapeTargets {
  DocumentId doc = 0;
  std::vector<ShapeId> shapes;
};

// Each throws model::HostError: E_POINTER for null, E_INVALIDARG for an object of another host.
ShapeTargets TargetsOf(HostShape* shape);
ShapeTargets TargetsOf(HostShapeRange* range);
model::Colour ColourOf(HostColour* colour);
// The shape and fill of a fill-bound colour; none for a colour value.
std::optional<std::pair<DocumentId, ShapeId>> FillBindingOf(HostColour* colour);

}  // namespace hostsim::com
