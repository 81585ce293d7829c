// Waiting for the window's next event without SDL's own blocking wait.
#pragma once

#include <SDL.h>

namespace chromalo {

// The file descriptor of the display connection behind the window, or -1 when the
// window is not on X11.
//
// On X11, SDL's blocking wait (SDL_WaitEventTimeout) wakes itself by sending a
// message to the window over a second connection whenever an event is queued during
// the wait, a window-close request among them. The program then destroys the window
// at once; the server may take the destruction before that message and report
// BadWindow on the second connection, which Xlib's default handler turns into the
// process ending with status 1 as SDL closes that connection. Waiting on the
// connection's descriptor instead sends no such message.
int DisplayConnectionFd(SDL_Window* window);

// Waits up to `milliseconds` for an event and takes the first one into `event`;
// false when none came. `display_fd` is DisplayConnectionFd's answer (with -1 this is
// SDL's own wait).
bool WaitForEvent(int display_fd, SDL_Event& event, int milliseconds);

}  // namespace chromalo
