#include "platform/audio/alsa_messages.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <system_error>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#define VOLLEY_ALSA_MESSAGES 1
#endif

namespace volley::platform {
namespace {

struct KeptMessages {
    std::mutex mutex;
    int keepers = 0;  // openings under way
    std::vector<std::string> lines;
};

KeptMessages& Kept() {
    static KeptMessages kept;
    return kept;
}

#ifdef VOLLEY_ALSA_MESSAGES

// The shape of alsa-lib's snd_lib_error_handler_t; its headers are not needed for one pointer.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

__attribute__((format(printf, 5, 6))) void KeepAlsaMessage(const char* file, int line, const char* function, int err,
                                                           const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    // The same shape as ALSA's own lines.
    std::string message = std::string("ALSA lib ") + (file ? file : "?") + ":" + std::to_string(line) + ":(" +
                          (function ? function : "?") + ") " + text;
    if (err != 0) message += ": " + std::generic_category().message(err < 0 ? -err : err);
    std::lock_guard lock(Kept().mutex);
    Kept().lines.push_back(std::move(message));
}

// alsa-lib as SDL's ALSA driver loads it (the same name, so the same copy).
// It stays loaded for the process: SDL uses it until exit anyway.
SetAlsaErrorHandler HandlerSetter() {
    static const SetAlsaErrorHandler setter = []() -> SetAlsaErrorHandler {
        void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) return nullptr;
        return reinterpret_cast<SetAlsaErrorHandler>(dlsym(library, "snd_lib_error_set_handler"));
    }();
    return setter;
}

// ALSA's own handler stays in place outside an opening: it alone honours the
// calls that ask ALSA to stay quiet (SDL's device listing makes many).
void KeepAlsaMessages(bool keep) {
    if (SetAlsaErrorHandler set = HandlerSetter()) set(keep ? &KeepAlsaMessage : nullptr);
}

#else

void KeepAlsaMessages(bool) {}

#endif

}  // namespace

void AlsaMessages::Keep() {
    std::lock_guard lock(Kept().mutex);
    if (Kept().keepers++ == 0) KeepAlsaMessages(true);
}

std::vector<std::string> AlsaMessages::Take() {
    std::lock_guard lock(Kept().mutex);
    if (Kept().keepers > 0 && --Kept().keepers == 0) KeepAlsaMessages(false);
    std::vector<std::string> taken;
    taken.swap(Kept().lines);
    return taken;
}

}  // namespace volley::platform
