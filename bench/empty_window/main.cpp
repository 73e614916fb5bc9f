// The least memory that a program with a window like ours can take.

#include <SDL.h>

#include <cstdio>

int main() {
  // The graphics card's libraries would add far more than any of the programs needs.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* const window = SDL_CreateWindow("empty", 0, 0, 640, 480, 0);
  if (SDL_FillRect(SDL_GetWindowSurface(window), nullptr, 0) != 0) return 1;
  SDL_UpdateWindowSurface(window);
  std::puts("open");
  std::fflush(stdout);

  SDL_Event event{};
  while (event.type != SDL_QUIT && SDL_WaitEvent(&event) != 0) continue;
  SDL_Quit();
}
