#pragma once

#include "shell/content/game_content.h"

namespace volley::platform {
class World;
}

namespace volley::shell {

// The advert front with the settings of the content file and the card its
// house adverts play on. Every scene that asks for adverts builds one; the
// first lives on through scene changes and later ones remove themselves.
void BuildAdvertFront(platform::World& world, const AdvertContent& settings);

// The push-messaging start-up, for the scene that starts the run.
void BuildPushMessagingStart(platform::World& world);

}  // namespace volley::shell
