// Hosts that differ from the simulated one: an application that forwards every call to the
// simulated host's, except where one page of the active document fails to give its shapes or
// the pages' searches stay out of groups.
#pragma once

#include <host/host.h>

#include <functional>

// `failingPage` is 1-based; its HostPage::GetShapes fails with E_FAIL.
HostApplicationPtr WithFailingPage(HostApplication* inner, LONG failingPage);

// A host whose pages' shape collections search without looking into groups, whatever the
// caller asks: only the caller's own walk through the groups finds their members.
HostApplicationPtr WithShallowPageSearches(HostApplication* inner);

// The simulated host, with `watcher` run whenever the active document's undo group is about to
// be closed.
HostApplicationPtr WatchingGroupEnds(HostApplication* inner, std::function<void()> watcher);
