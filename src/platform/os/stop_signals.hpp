#pragma once

namespace tilltime::os {

// Turns SIGTERM, SIGINT and SIGHUP into a request to stop that the game polls, so that a
// stopped game quits as from its own menu: the last frame ends, the preferences are saved and
// the program exits with status 0. A second signal of the same kind stops it outright.
void catchStopSignals();
bool stopSignalled();

}  // namespace tilltime::os
