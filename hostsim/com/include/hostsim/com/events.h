// Delivering host events to the registered event sinks through IDispatch::Invoke, with the
// arguments in reverse order as the contract says. Sinks that were never registered (or were
// unregistered) receive nothing.
#pragma once

#include <host/plugin.h>

#include <optional>
#include <vector>

#include "hostsim/com/session.h"

namespace hostsim::com {

struct Delivery {
  LONG cookie = 0;
  HRESULT result = S_OK;
};

// Sends event `id` with `arguments` (first argument first) to every registered sink, in the
// order they registered. Each call is written to the call log as "plugin.Invoke(...)".
std::vector<Delivery> SendEvent(HostSession& session, DISPID id,
                                const std::vector<_variant_t>& arguments);

void SendEnableCommands(HostSession& session);
void SendWorkspaceUpkeep(HostSession& session);
void SendCommand(HostSession& session, const std::u16string& commandId);
// Asks the sinks whether a command is enabled: the flag starts as `initial`, each sink may
// write it through the reference it gets; the result is the flag afterwards.
VARIANT_BOOL AskCommandState(HostSession& session, const std::u16string& commandId,
                             VARIANT_BOOL initial);

}  // namespace hostsim::com
