// The boxes as the desktop's responder recorded them.
#include "message_boxes.h"

#include <desktop/responder.h>

std::vector<ShownBox> ShownBoxes() {
  std::vector<ShownBox> boxes;
  for (const auto& record : desktop::MessageBoxes())
    boxes.push_back({record.owner, record.text, record.caption, record.style});
  return boxes;
}

void ClearShownBoxes() {
  desktop::ClearMessageBoxes();
}
