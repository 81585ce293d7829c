#include "backends/sdl/display_wait.h"

#include <SDL_syswm.h>
#include <poll.h>

namespace chromalo {

int DisplayConnectionFd(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11 &&
      info.info.x11.display) {
    return ConnectionNumber(info.info.x11.display);
  }
#else
  (void)window;
#endif
  return -1;
}

bool WaitForEvent(int display_fd, SDL_Event& event, int milliseconds) {
  if (display_fd < 0) return SDL_WaitEventTimeout(&event, milliseconds) == 1;
  // Taking events reads everything the connection holds, so a quiet descriptor means
  // nothing is waiting; a signal ends the wait early, and SDL then reports it.
  if (SDL_PollEvent(&event)) return true;
  pollfd display{display_fd, POLLIN, 0};
  poll(&display, 1, milliseconds);
  return SDL_PollEvent(&event) == 1;
}

}  // namespace chromalo
