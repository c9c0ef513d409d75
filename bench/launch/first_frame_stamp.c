// Preloaded into a program under measurement (LD_PRELOAD): at its first presented frame, after
// the frame has gone to the display, writes the monotonic clock in nanoseconds to the file
// descriptor FIRST_FRAME_FD names and ends the process at once, so that what a program does
// after its first frame (and its teardown) is not counted. Catches both ways an SDL2 program
// presents: the renderer's SDL_RenderPresent and a GL program's SDL_GL_SwapWindow.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Window SDL_Window;

static void stampAndLeave(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* fd = getenv("FIRST_FRAME_FD");
    if (fd) {
        dprintf(atoi(fd), "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    }
    _exit(0);
}

// SDL's own function of that name (the object-to-function cast is POSIX's, not ISO C's).
static void* sdlFunction(const char* name) {
    return dlsym(RTLD_NEXT, name);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    void (*present)(SDL_Renderer*);
    *(void**)&present = sdlFunction("SDL_RenderPresent");
    present(renderer);
    stampAndLeave();
}

void SDL_GL_SwapWindow(SDL_Window* window) {
    void (*swap)(SDL_Window*);
    *(void**)&swap = sdlFunction("SDL_GL_SwapWindow");
    swap(window);
    stampAndLeave();
}
