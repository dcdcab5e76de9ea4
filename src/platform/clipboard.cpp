/*
 * Copies text out and fetches it back through one pending slot, `answer`, that Ask or the page's
 * callbacks fill and TakeAnswer empties. On the desktop the answer is there when Ask returns; in
 * the browser it usually comes later, so callers poll TakeAnswer. A newer answer replaces one not
 * yet taken.
 */
#include "platform/clipboard.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace volley::platform::clipboard {
namespace {

std::string ownClipboard;  // a headless run's
std::optional<ClipboardText> answer;

#ifndef __EMSCRIPTEN__
// Checked at every call, so the choice follows whether SDL's video is up at that moment.
bool SystemClipboard() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
#endif

}  // namespace

#ifdef __EMSCRIPTEN__
// The page's clipboard is reached through the page's script, which answers
// through these.
extern "C" EMSCRIPTEN_KEEPALIVE void volley_clipboard_text(const char* text) { answer = ClipboardText{text, ""}; }
// C linkage and the keep-alive mark preserve the plain name that the script's ccall looks up.
extern "C" EMSCRIPTEN_KEEPALIVE void volley_clipboard_refused(const char* why) {
    answer = ClipboardText{std::nullopt, why};
}

// A named parameter, not EM_ASM's $0, which strict C++ does not allow in a name.
// clang-format off
EM_JS(void, volley_page_copy, (const char* text), {
    if (!navigator.clipboard) return;
    navigator.clipboard.writeText(UTF8ToString(text))
        .catch((error) => console.warn("the clipboard refused the text: " + error));
});
// clang-format on

void Copy(const std::string& text) {
    ownClipboard = text;
    volley_page_copy(text.c_str());
}

void Ask() {
    // Drops an answer nobody took, so it cannot pass for the reply to this request.
    answer.reset();
    // clang-format off
    EM_ASM({
        const refuse = (why) => Module.ccall("volley_clipboard_refused", null, ["string"], [why]);
        if (!navigator.clipboard || !navigator.clipboard.readText) {
            refuse("this browser does not let the game read the clipboard");
            return;
        }
        navigator.clipboard.readText()
            .then((text) => Module.ccall("volley_clipboard_text", null, ["string"], [text]))
            .catch(() => refuse("the browser did not let the game read the clipboard: allow it and try again"));
    });
    // clang-format on
}
#else
void Copy(const std::string& text) {
    ownClipboard = text;
    if (SystemClipboard()) SDL_SetClipboardText(text.c_str());
}

void Ask() {
    if (!SystemClipboard()) {
        answer = ClipboardText{ownClipboard, ""};
        return;
    }
    char* text = SDL_GetClipboardText();
    // The text is copied before SDL's buffer is freed; an empty clipboard still answers, with
    // empty text.
    answer = ClipboardText{text ? std::string(text) : std::string(), ""};
    SDL_free(text);
}
#endif

std::optional<ClipboardText> TakeAnswer() {
    std::optional<ClipboardText> taken = std::move(answer);
    // A moved-from optional still counts as holding a value; without the reset the next call would
    // return an emptied answer.
    answer.reset();
    return taken;
}

}  // namespace volley::platform::clipboard
