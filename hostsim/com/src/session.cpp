/*
 * Holds a host session's file source, its application and the event sinks registered with it.
 * PrefixFiles reads a file by mapping a Windows path to a host path, and it is used whenever no
 * source is given. Sinks are kept in registration order under cookies taken from an increasing
 * counter. Unregistering removes the entry with that cookie and throws when there is none.
 * DropSinksOf removes every sink that is the same COM object as the one given. The clipboard
 * callback, if set, supplies the DIB bytes.
 */
#include "hostsim/com/session.h"

#include <machine/prefix.h>

#include <fstream>
#include <iterator>

#include "hostsim/model/host_error.h"

namespace hostsim::com {

std::optional<std::vector<std::uint8_t>> PrefixFiles::Read(
    const std::u16string& windowsPath) const {
  const auto path = machine::HostPath(windowsPath);
  // A path with no host mapping, or one that is not a regular file, reads as absent, not as an
  // error.
  if (!path) return std::nullopt;
  std::error_code error;
  if (!std::filesystem::is_regular_file(*path, error)) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>());
}

HostSession::HostSession(model::HostSettings settings,
                         std::shared_ptr<const model::FileSource> files)
    : files_(files ? std::move(files) : std::make_shared<PrefixFiles>()),
      app_(std::move(settings), *files_) {}

LONG HostSession::RegisterSink(IDispatch* sink) {
  if (!sink) throw model::HostError(E_POINTER, "The event sink is null");
  const LONG cookie = nextCookie_++;
  sinks_.emplace_back(cookie, IDispatchPtr(sink));
  return cookie;
}

void HostSession::UnregisterSink(LONG cookie) {
  for (auto it = sinks_.begin(); it != sinks_.end(); ++it) {
    if (it->first == cookie) {
      sinks_.erase(it);
      return;
    }
  }
  throw model::HostError(E_INVALIDARG,
                         "No event sink is registered under cookie " + std::to_string(cookie));
}

void HostSession::DropSinksOf(IUnknown* sink) {
  IUnknownPtr identity(sink);
  // Both sides are queried for IUnknown, so a sink registered through any interface of the object
  // matches.
  sinks_.remove_if(
      [&](const auto& entry) { return IUnknownPtr(entry.second.GetInterfacePtr()) == identity; });
}

std::optional<std::vector<std::uint8_t>> HostSession::ClipboardDib() const {
  if (!clipboard_) return std::nullopt;
  return clipboard_();
}

}  // namespace hostsim::com
