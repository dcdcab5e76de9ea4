#include "platform/log.h"

int main() {
    volley::platform::Log::Line("Volley");
    return 0;
}
