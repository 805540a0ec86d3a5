// The desktop comes into being on first use: the predefined window classes and the
// desktop window that is the parent of every top-level window.
#pragma once

namespace user {

void EnsureDesktop();

}  // namespace user
