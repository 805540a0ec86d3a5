#pragma once

namespace user {

void ResetResponder();

}  // namespace user
