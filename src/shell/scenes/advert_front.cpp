/*
 * Creates the objects behind adverts and push messages. BuildAdvertFront puts an AdsManager on a
 * new object, offers it to the world's parts if they have none, copies the content's settings into
 * it and builds the advert card with that same object as its holder.
 */
#include "shell/scenes/advert_front.h"

#include "engine/ui/ui_builder.h"
#include "engine/world.h"
#include "platform/render/picture_catalog.h"
#include "services/ads_manager.h"
#include "services/push_messaging_init.h"
#include "shell/panels/advert_card.h"

namespace volley::shell {

void BuildAdvertFront(platform::World& world, const AdvertContent& settings) {
    platform::ObjectRef holder = world.CreateObject("AdsManager");
    platform::Ref<AdsManager> ads = holder->AddComponent<AdsManager>();
    // The run's first front stays the part of every scene after it.
    if (!world.Parts().Find<AdsManager>()) world.Parts().Provide(ads);
    // Filled in whether or not this front was the one provided above, so a later scene's copy
    // carries the settings too.
    ads->primaryEnabled = settings.primaryEnabled;
    ads->primaryAppIdAndroid = settings.primaryAppId;
    ads->primaryRewardedUnitIdAndroid = settings.primaryRewardedUnitId;
    ads->fallbackGameIdAndroid = settings.fallbackGameId;
    ads->fallbackRewardedPlacement = settings.fallbackRewardedPlacement;
    ads->useTestAdUnits = settings.useTestAdUnits;
    ads->targetChildren = settings.targetChildren;
    ads->testDevices = settings.testDevices;
    platform::UiBuilder ui(world, platform::Pictures::Installed());
    platform::Ref<AdvertCard> card = BuildAdvertCard(ui, holder);
    // The card is reached through its handle at each call, so no raw pointer is stored here.
    ads->advertScreen = [card]() -> services::AdvertScreen* { return card.Get(); };
}

void BuildPushMessagingStart(platform::World& world) {
    world.CreateObject("PushMessaging")->AddComponent<PushMessagingInit>();
}

}  // namespace volley::shell
