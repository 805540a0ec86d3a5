// What a message loop does when it has nothing to do.
//
// A loop that waits (GetMessageW, a modal dialog, a message box's owner loop, the move
// and size loops) first reads posted messages, input, painting and due timers. When there
// are none it calls the idle driver that a test installed; the driver acts (injects input,
// posts a message, ends a dialog) and returns true, or returns false when it has nothing
// more to do. Without a driver, or when the driver gives up, a pending timer or hover moves
// the virtual clock to its time. With nothing at all left, the loop throws StalledLoopError
// instead of waiting for ever.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace desktop {

class StalledLoopError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Returns true when it did something that the loop may now find.
using IdleDriver = std::function<bool()>;

// Installs `driver` (an empty function removes it) and returns the previous one.
IdleDriver SetIdleDriver(IdleDriver driver);

// Installs a driver for the lifetime of the object, then puts the previous one back.
class ScopedIdleDriver {
 public:
  explicit ScopedIdleDriver(IdleDriver driver) : previous_(SetIdleDriver(std::move(driver))) {}
  ~ScopedIdleDriver() { SetIdleDriver(std::move(previous_)); }
  ScopedIdleDriver(const ScopedIdleDriver&) = delete;
  ScopedIdleDriver& operator=(const ScopedIdleDriver&) = delete;

 private:
  IdleDriver previous_;
};

}  // namespace desktop
