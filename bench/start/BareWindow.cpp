// The baseline of the whole-process start-up and idle figures: a bare SDL window of the game's
// size with the default renderer, cleared and presented at 60 frames a second until it is
// closed, and nothing else.
#include <SDL.h>

#include <cstdio>

namespace {

constexpr int WIDTH = 540;  // the desktop game's window
constexpr int HEIGHT = 960;
constexpr Uint32 FRAME_MS = 16;

}  // namespace

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("Bare window", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, WIDTH,
                         HEIGHT, SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    for (bool open = true; open;) {
        const Uint32 start = SDL_GetTicks();
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            open = open && event.type != SDL_QUIT;
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (const Uint32 spent = SDL_GetTicks() - start; spent < FRAME_MS) {
            SDL_Delay(FRAME_MS - spent);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
