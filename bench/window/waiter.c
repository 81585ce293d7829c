// A minimal SDL2 program that only waits for events: the idle floor of a window.
#include <SDL.h>
int main(int argc, char** argv) {
  (void)argc; (void)argv;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("waiter", 0, 0, 320, 240, SDL_WINDOW_SHOWN);
  if (!w) return 1;
  SDL_Event e;
  for (;;) {
    if (SDL_WaitEventTimeout(&e, 1000) == 1 && e.type == SDL_QUIT) break;
  }
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
