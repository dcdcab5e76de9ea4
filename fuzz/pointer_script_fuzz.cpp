// The pointer-script reader behind --input: any text is either a script or a
// PointerScriptError naming the line.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "platform/input/pointer_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    try {
        (void)volley::platform::ParsePointerScript(script, volley::platform::ScreenSize{});
    } catch (const volley::platform::PointerScriptError&) {
    }
    return 0;
}
