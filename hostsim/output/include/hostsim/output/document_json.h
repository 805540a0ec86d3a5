// The whole document as JSON: settings, data fields, undo list, selection and every page,
// layer and shape with its kind, geometry (millimetres), fill, outline, text, object data,
// group members and PowerClip contents.
#pragma once

#include <string>

#include "hostsim/model/document.h"

namespace hostsim::output {

std::string DocumentToJson(const model::Document& doc);

}  // namespace hostsim::output
