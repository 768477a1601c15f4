#pragma once

namespace desktop {

// Offers the program on the session bus as an MPRIS 2 media player
// (org.mpris.MediaPlayer2.quorvale), so that the desktop's media keys, lock screen
// and sound menu reach it. Only when a session bus address exists is the bus
// connected at all; with none, or when the bus does not answer, nothing is offered
// and the program runs as before (a --verbose diagnostic says why). Call it once
// the application object exists; later calls do nothing. True when offered.
bool offerMediaPlayerOnSessionBus();

} // namespace desktop
