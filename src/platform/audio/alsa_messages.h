#pragma once

#include <string>
#include <vector>

namespace volley::platform {

// ALSA's library writes its complaints straight to stderr: eight lines on a
// machine without a sound card, before SDL says the device cannot open.
// While the audio system opens they are kept here instead, for the opener to
// log; outside an opening ALSA reports as it always does. Where SDL does not
// use ALSA (the browser, other systems) nothing is ever kept.
class AlsaMessages {
public:
    // From now on until the matching Take(), ALSA's messages are kept, not printed.
    static void Keep();
    // The messages kept so far, oldest first; the last Take() gives ALSA its own reporting back.
    static std::vector<std::string> Take();
};

}  // namespace volley::platform
