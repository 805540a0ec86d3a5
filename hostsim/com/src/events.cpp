#include "hostsim/com/events.h"

#include <algorithm>

#include "hostsim/com/host_call.h"

namespace hostsim::com {

std::vector<Delivery> SendEvent(HostSession& session, DISPID id,
                                const std::vector<_variant_t>& arguments) {
  std::string text = std::to_string(id);
  for (const auto& argument : arguments)
    text += ", " + LogArg(static_cast<const VARIANT&>(argument));
  // Copies, so that a sink that registers or unregisters during the event does not disturb the
  // loop.
  const auto sinks = session.Sinks();
  std::vector<Delivery> deliveries;
  for (const auto& [cookie, sink] : sinks) {
    std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
    DISPPARAMS params{reversed.empty() ? nullptr : reversed.data(), nullptr,
                      static_cast<UINT>(reversed.size()), 0};
    session.App().Log().Add("plugin.Invoke(" + text + ")");
    HRESULT hr = E_UNEXPECTED;
    try {
      hr = sink->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
    } catch (...) {
      // A plug-in that lets an exception out fails this delivery only.
    }
    if (FAILED(hr)) session.App().Log().MarkLastFailed();
    deliveries.push_back({cookie, hr});
  }
  return deliveries;
}

void SendEnableCommands(HostSession& session) {
  SendEvent(session, EnableCommandsEvent, {});
}

void SendWorkspaceUpkeep(HostSession& session) {
  SendEvent(session, WorkspaceUpkeepEvent, {});
}

void SendCommand(HostSession& session, const std::u16string& commandId) {
  SendEvent(session, CommandEvent, {_variant_t(commandId.c_str())});
}

VARIANT_BOOL AskCommandState(HostSession& session, const std::u16string& commandId,
                             VARIANT_BOOL initial) {
  VARIANT_BOOL flag = initial;
  _variant_t reference;
  reference.vt = VT_BYREF | VT_BOOL;
  reference.pboolVal = &flag;
  _variant_t unused(static_cast<LONG>(0));
  SendEvent(session, CommandStateEvent, {_variant_t(commandId.c_str()), reference, unused});
  reference.vt = VT_EMPTY;  // the reference is not the variant's to free
  return flag;
}

}  // namespace hostsim::com
