// Preloaded into a program, prints a line for each frame that it shows: the steady clock and the
// processor time in milliseconds, the peak memory in MiB, and whether the frame had meshes in it.
// It also sets the program's date ahead by the seconds in PROBE_CLOCK_AHEAD.

#include <GLES3/gl3.h>
#include <SDL_video.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

bool drewMeshes = false;

template <class Function> Function* real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

double milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Not from getrusage, whose figure includes the process that this one was forked from.
double peakMemory() {
    double kilobytes = 0;
    std::FILE* status = std::fopen("/proc/self/status", "r");
    for (char line[256]; std::fgets(line, sizeof line, status);) std::sscanf(line, "VmHWM: %lf", &kilobytes);
    std::fclose(status);
    return kilobytes / 1024;
}

} // namespace

int timespec_get(timespec* date, int base) noexcept {
    static const char* const ahead = std::getenv("PROBE_CLOCK_AHEAD");
    clock_gettime(CLOCK_REALTIME, date);
    if (ahead) date->tv_sec += std::atol(ahead);
    return base;
}

// The UI is drawn without indices.
void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    static const auto draw = real<decltype(glDrawElements)>("glDrawElements");
    drewMeshes = true;
    draw(mode, count, type, indices);
}

void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = real<decltype(SDL_GL_SwapWindow)>("SDL_GL_SwapWindow");
    swap(window);
    std::printf("%f %f %f %d\n", milliseconds(CLOCK_MONOTONIC), milliseconds(CLOCK_PROCESS_CPUTIME_ID), peakMemory(),
                drewMeshes);
    std::fflush(stdout);
    drewMeshes = false;
}
