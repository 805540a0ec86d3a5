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
HostDocuments* NewDocuments(SessionPtr session);
HostDocument* NewDocument(SessionPtr session, DocumentId doc);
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
HostOutline* NewOutline(SessionPtr session, DocumentId doc, ShapeId shape);
HostColour* NewColour(SessionPtr session, const model::Colour& value);
HostText* NewText(SessionPtr session, DocumentId doc, ShapeId shape);
HostObjectData* NewObjectData(SessionPtr session, DocumentId doc, ShapeId shape);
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

}  // namespace hostsim::com
