#pragma once

namespace desktop {

// Whether a session bus is told of (its address in the environment) or found without
// one (the per-user bus socket in the runtime directory). Without either, libdbus
// would try to start a bus of its own ("autolaunch"), which a player has no business
// doing, so the bus is then not connected at all.
bool sessionBusAddressExists();

} // namespace desktop
