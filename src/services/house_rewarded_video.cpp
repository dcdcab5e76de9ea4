#include "services/house_rewarded_video.h"

namespace volley::services {

HouseRewardedVideo::HouseRewardedVideo(HouseAdvertSettings settings, AdvertScreenSource screen, ServiceClock clock,
                                       Delivery delivery)
    : settings_(settings), screen_(std::move(screen)), clock_(std::move(clock)), delivery_(delivery) {}

void HouseRewardedVideo::Initialize(const std::string& appId) { appId_ = appId; }

void HouseRewardedVideo::Load(const AdRequest&, const std::string& adUnitId) {
    if (adUnitId.empty()) return;
    // A video already on its way or waiting keeps its place.
    if (!readyAt_) readyAt_ = clock_() + settings_.loadSeconds;
}

bool HouseRewardedVideo::IsLoaded() const { return readyAt_ && clock_() >= *readyAt_; }

void HouseRewardedVideo::Show() {
    if (!IsLoaded()) return;
    readyAt_.reset();  // the video is used up
    AdvertScreen* screen = screen_ ? screen_() : nullptr;
    AdvertPlay play;
    play.service = "primary";
    play.seconds = settings_.advertSeconds;
    play.onEarned = [this] { Raise([this] { handlers_.RaiseRewarded({"house", 1}); }); };
    play.onClosed = [this](bool) { Raise([this] { handlers_.RaiseClosed(); }); };
    // A video that cannot be put on screen closes at once, unrewarded.
    if (screen == nullptr || !screen->Play(std::move(play))) Raise([this] { handlers_.RaiseClosed(); });
}

void HouseRewardedVideo::Raise(std::function<void()> notification) {
    thread_.Run(std::move(notification));
    if (delivery_ == Delivery::AwaitEach) thread_.AwaitIdle();
}

}  // namespace volley::services
