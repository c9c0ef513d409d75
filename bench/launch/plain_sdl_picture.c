// The plain yardstick of a launch: an SDL2 program that opens a window of the game's size,
// decodes one picture and shows it, the least any SDL program must do before its first frame.
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: plain-sdl-picture PICTURE.png\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "plain-sdl-picture: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("plain", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1136, 640, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : NULL;
    SDL_Texture* picture = renderer ? IMG_LoadTexture(renderer, argv[1]) : NULL;
    if (!picture) {
        fprintf(stderr, "plain-sdl-picture: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, NULL, NULL);
    SDL_RenderPresent(renderer);
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
