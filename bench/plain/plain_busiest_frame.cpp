// The plain SDL program the game's memory is compared with: a window of the busiest frame's
// size showing that frame, each of its pictures loaded with IMG_Load, made a texture, its
// surface freed, and drawn whole and blended on its quad, for two seconds of frames. Nothing
// else: no engine, no sound, no text.
//
//   chaat-plain-frame FRAME_FILE
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <map>
#include <string>

#include "bench/busiest_frame.h"

int main(int argc, char** argv) {
    BusiestFrame frame;
    if (argc != 2 || !readBusiestFrame(argv[1], frame)) {
        std::fprintf(stderr, "chaat-plain-frame: give it a frame file\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("plain", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          frame.width, frame.height, 0);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) return 1;
    std::map<std::string, SDL_Texture*> textures;
    for (const FramePicture& p : frame.pictures) {
        if (textures.count(p.path)) continue;
        SDL_Surface* surface = IMG_Load(p.path.c_str());
        textures[p.path] = surface ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
        SDL_FreeSurface(surface);
    }
    constexpr int kFrames = 120;
    const int indices[6] = {0, 1, 2, 2, 3, 0};
    for (int n = 0; n < kFrames; ++n) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const FramePicture& p : frame.pictures) {
            SDL_Texture* texture = textures[p.path];
            if (!texture) continue;
            const SDL_Color colour{255, 255, 255, p.alpha};
            const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            SDL_Vertex v[4];
            for (int i = 0; i < 4; ++i) v[i] = {{p.x[i], p.y[i]}, colour, uv[i]};
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(renderer, texture, v, 4, indices, 6);
        }
        SDL_RenderPresent(renderer);
    }
    for (auto& [path, texture] : textures) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
