// A browser check of the toolchain: decodes a picture, a font and two sounds of the game's pack
// with SDL_image, SDL_ttf and SDL_mixer, draws through SDL's renderer on WebGL, and answers
// touches and clicks. Every result is one console line starting "smoke: ".
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <emscripten.h>
#include <stdio.h>

enum { WIDTH = 640, HEIGHT = 360 };

static const SDL_Color background = {40, 90, 200, 255};
static const SDL_Color marker = {250, 200, 20, 255};
// Ends at 620,340, inside the 640x360 window. frame() reads back its centre, so it has to stay on
// screen and uncovered, which is why draw() fills it last.
static const SDL_Rect markerRect = {600, 320, 20, 20};

// Kept at file level because frame() takes no arguments and uses them long after main has set them
// up.
static SDL_Renderer* renderer;
static SDL_Texture* picture;
static SDL_Texture* text;
static SDL_bool reported;

// The image, font and mixer libraries report through SDL's own error text, so SDL_GetError serves
// for them too.
static void fail(const char* what) {
    printf("smoke: error %s: %s\n", what, SDL_GetError());
}

static SDL_Texture* loadPicture(const char* path) {
    SDL_Surface* surface = IMG_Load(path);
    if (!surface) {
        fail("IMG_Load");
        return NULL;
    }
    printf("smoke: picture %dx%d\n", surface->w, surface->h);
    // The texture gets its own copy of the pixels, so the surface can be freed at once.
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return texture;
}

static SDL_Texture* renderText(const char* fontPath, const char* line) {
    TTF_Font* font = TTF_OpenFont(fontPath, 32);
    if (!font) {
        fail("TTF_OpenFont");
        return NULL;
    }
    const SDL_Color white = {255, 255, 255, 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line, white);
    // The rendered surface does not depend on the font, so closing it before the check releases it
    // on both paths.
    TTF_CloseFont(font);
    if (!surface) {
        fail("TTF_RenderUTF8_Blended");
        return NULL;
    }
    printf("smoke: text %dx%d\n", surface->w, surface->h);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return texture;
}

static void loadSounds(void) {
    int decoders = Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    printf("smoke: decoders%s%s\n", decoders & MIX_INIT_MP3 ? " mp3" : "",
           decoders & MIX_INIT_OGG ? " ogg" : "");
    // No changes allowed: SDL converts to whatever the browser plays, and a chunk's length in
    // bytes gives its duration.
    enum { FREQUENCY = 44100, CHANNELS = 2, FRAME_BYTES = CHANNELS * 2 };
    // Has to come before Mix_LoadWAV, which converts a sound to the format of the open device.
    if (Mix_OpenAudioDevice(FREQUENCY, AUDIO_S16SYS, CHANNELS, 1024, NULL, 0) != 0) {
        fail("Mix_OpenAudioDevice");
        return;
    }
    Mix_Chunk* effect = Mix_LoadWAV("assets/add_powder.mp3");
    if (!effect) {
        fail("Mix_LoadWAV");
    } else {
        // 176400 bytes, for instance, are 44100 frames of 4 bytes and print as 1.000 s. The cast
        // comes first so that the divisions keep their fraction.
        printf("smoke: effect %.3f s\n", (double)effect->alen / FRAME_BYTES / FREQUENCY);
        // The argument -1 asks for the first free channel; a printed -1 means the sound could not
        // be played.
        printf("smoke: channel %d\n", Mix_PlayChannel(-1, effect, 0));
    }
    Mix_Music* music = Mix_LoadMUS("assets/next.mp3");
    if (!music) {
        fail("Mix_LoadMUS");
    } else {
        printf("smoke: music %s\n", Mix_GetMusicType(music) == MUS_MP3 ? "mp3" : "other");
    }
}

static void draw(void) {
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer);
    SDL_Rect at = {20, 20, 0, 0};
    if (picture && SDL_QueryTexture(picture, NULL, NULL, &at.w, &at.h) == 0) {
        SDL_RenderCopy(renderer, picture, NULL, &at);
    }
    // Leaves 20 pixels under the picture: one 100 high puts the text at y 140. Without a picture
    // the height is still 0 and the text starts at y 40.
    at.y += at.h + 20;
    if (text && SDL_QueryTexture(text, NULL, NULL, &at.w, &at.h) == 0) {
        SDL_RenderCopy(renderer, text, NULL, &at);
    }
    SDL_SetRenderDrawColor(renderer, marker.r, marker.g, marker.b, marker.a);
    SDL_RenderFillRect(renderer, &markerRect);
}

static void reportPixel(const char* name, int x, int y) {
    SDL_Rect one = {x, y, 1, 1};
    Uint8 rgba[4] = {0};
    // ABGR8888 names the channels from the high bits down, so on little-endian WebAssembly the
    // bytes lie in memory as red, green, blue, alpha. The pitch of 4 is one pixel.
    if (SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ABGR8888, rgba, 4) != 0) {
        fail("SDL_RenderReadPixels");
        return;
    }
    printf("smoke: pixel %s %d,%d,%d\n", name, rgba[0], rgba[1], rgba[2]);
}

static void answer(const SDL_Event* event) {
    switch (event->type) {
        case SDL_FINGERDOWN:
            printf("smoke: finger down %.3f,%.3f\n", event->tfinger.x, event->tfinger.y);
            break;
        case SDL_FINGERMOTION:
            printf("smoke: finger motion %.3f,%.3f\n", event->tfinger.x, event->tfinger.y);
            break;
        case SDL_FINGERUP:
            printf("smoke: finger up %.3f,%.3f\n", event->tfinger.x, event->tfinger.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also makes mouse events out of touches and marks them with this id; without the
            // test one tap would be printed both as a finger and as a mouse.
            if (event->button.which != SDL_TOUCH_MOUSEID) {
                printf("smoke: mouse down %d,%d\n", event->button.x, event->button.y);
            }
            break;
    }
}

static void frame(void) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        answer(&event);
    }
    draw();
    if (!reported) {
        reported = SDL_TRUE;
        // Read before SDL_RenderPresent, because the back buffer's content is undefined
        // afterwards. The centre comes to 610,330.
        reportPixel("marker", markerRect.x + markerRect.w / 2, markerRect.y + markerRect.h / 2);
        // The corner 639,0 shows bare background whatever the picture's size: the picture starts
        // at y 20, the text lower and the marker at y 320.
        reportPixel("background", WIDTH - 1, 0);
        printf("smoke: ready\n");
    }
    SDL_RenderPresent(renderer);
}

int main(void) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
        fail("SDL_Init");
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("smoke", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          WIDTH, HEIGHT, 0);
    // Asking for acceleration rules out SDL's software renderer. If the window failed, no renderer
    // is tried, so the message below carries the window's error.
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : NULL;
    if (!renderer) {
        fail("SDL_CreateRenderer");
        return 1;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        printf("smoke: renderer %s\n", info.name);
    }
    if (IMG_Init(IMG_INIT_PNG) != IMG_INIT_PNG || TTF_Init() != 0) {
        fail("IMG_Init or TTF_Init");
    }
    picture = loadPicture("assets/BT_Eat Again.png");
    text = renderText("assets/ARLRDBD_0.TTF", "Chaat Corner");
    loadSounds();
    // A rate of 0 follows the browser's animation frames. The final 1 keeps the call from
    // returning, so the line after it is not reached.
    emscripten_set_main_loop(frame, 0, 1);
    return 0;
}
