// One running simulated host: the application model, the files it reads, the event sinks
// that plug-ins registered, the clipboard it pastes from and its main window's handle.
// Every interface object holds the session it belongs to.
#pragma once

#include <oaidl.h>
#include <comdef.h>

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "hostsim/com/failure_plan.h"
#include "hostsim/model/application.h"

namespace hostsim::com {

// Files by Windows path, read through the kernel stand-in's machine prefix.
class PrefixFiles : public model::FileSource {
 public:
  std::optional<std::vector<std::uint8_t>> Read(const std::u16string& windowsPath) const override;
};

class HostSession {
 public:
  // `files` defaults to the machine prefix; tests may give a table of files instead.
  explicit HostSession(model::HostSettings settings,
                       std::shared_ptr<const model::FileSource> files = nullptr);

  model::Application& App() { return app_; }
  const model::Application& App() const { return app_; }

  // --- event sinks, in registration order ---
  LONG RegisterSink(IDispatch* sink);  // adds a reference; cookies start at 1
  // Throws model::HostError for a cookie not registered.
  void UnregisterSink(LONG cookie);
  const std::list<std::pair<LONG, IDispatchPtr>>& Sinks() const { return sinks_; }
  // Lets go of every sink that is the object `sink` (by identity).
  void DropSinksOf(IUnknown* sink);

  // --- clipboard: the packed DIB (CF_DIB) that Paste places; none when it holds no bitmap ---
  using ClipboardReader = std::function<std::optional<std::vector<std::uint8_t>>()>;
  void SetClipboardReader(ClipboardReader reader) { clipboard_ = std::move(reader); }
  std::optional<std::vector<std::uint8_t>> ClipboardDib() const;

  // --- the main window's handle as the host reports it (a 32-bit number; 0: none) ---
  LONG MainWindowHandle() const { return mainWindow_; }
  void SetMainWindowHandle(LONG handle) { mainWindow_ = handle; }

  // --- operations that tests make fail on demand (see failure_plan.h) ---
  FailurePlan& Failures() { return failures_; }

  // Keep-alive objects handed out and not yet released.
  int KeepAliveCount() const { return keepAlive_; }
  void KeepAliveChanged(int delta) { keepAlive_ += delta; }

 private:
  std::shared_ptr<const model::FileSource> files_;
  model::Application app_;
  // A list: its entries are never moved, so no smart pointer is ever assigned.
  std::list<std::pair<LONG, IDispatchPtr>> sinks_;
  LONG nextCookie_ = 1;
  ClipboardReader clipboard_;
  LONG mainWindow_ = 0;
  int keepAlive_ = 0;
  FailurePlan failures_;
};

using SessionPtr = std::shared_ptr<HostSession>;

}  // namespace hostsim::com
