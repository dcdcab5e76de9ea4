// Loaded into a program the start-up row times (LD_PRELOAD, nothing else
// changed in it): at its first present it writes the moment, in nanoseconds
// of the monotonic clock, to the descriptor named by VOLLEY_FIRST_PRESENT_FD.
// So the row counts to the first frame shown, not to the program's exit,
// whose tearing down is no part of starting.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    if (real != nullptr) real(renderer);
    static bool told = false;
    const char* named = std::getenv("VOLLEY_FIRST_PRESENT_FD");
    if (told || named == nullptr) return;
    told = true;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
    const int fd = std::atoi(named);
    if (write(fd, text, static_cast<size_t>(length)) != length) std::perror("first present");
    close(fd);
}
