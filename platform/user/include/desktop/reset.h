// Puts the desktop back to its state at start-up, for tests that must not see each
// other: every window is destroyed (with its messages), and queues, input and key states,
// focus, capture, hooks, timers, the clipboard, the responder's scripts and records, the
// idle driver, the cursor and the caret are cleared; classes that programs registered are
// forgotten. The virtual clock keeps running.
#pragma once

namespace desktop {

void ResetDesktop();

}  // namespace desktop
