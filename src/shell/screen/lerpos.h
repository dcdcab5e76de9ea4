#pragma once

#include <optional>

#include "engine/component.h"
#include "platform/input/pointer_state.h"
#include "shell/screen/screen_fitting.h"

namespace volley::shell {

// Places its object at a height between min and max that follows the
// screen's shape: once every first-frame step of the scene (the camera
// fitting included) has run, a taller view moves it towards max. The object
// ends centred across, at depth 0. Lerpos always uses the scene's min and
// max; the classes below choose theirs by screen band first. When the
// screen changes size later (a resized window), it chooses and places again.
class Lerpos : public platform::Behaviour<Lerpos> {
public:
    float min = 0;
    float max = 0;

    void OnStart() override;
    void OnFrame() override;

protected:
    // The band's values for this screen aspect; none keeps the scene's.
    virtual std::optional<HeightRange> BandFor(float /*aspect*/) const { return std::nullopt; }

private:
    void ChooseBand();
    platform::Routine PlaceAtEndOfFrame();

    HeightRange sceneRange_;  // the scene's own values, for screens beyond the bands
    platform::ScreenSize fittedFor_;
};

// An object at the top of the playfield.
class LerposTop : public platform::Behaviour<LerposTop, Lerpos> {
protected:
    std::optional<HeightRange> BandFor(float aspect) const override { return TopHeightBand(aspect); }
};

// An object at the bottom of the playfield.
class LerposBottom : public platform::Behaviour<LerposBottom, Lerpos> {
protected:
    std::optional<HeightRange> BandFor(float aspect) const override { return BottomHeightBand(aspect); }
};

// The shooter.
class PlayerLerpos : public platform::Behaviour<PlayerLerpos, Lerpos> {
protected:
    std::optional<HeightRange> BandFor(float aspect) const override { return PlayerHeightBand(aspect); }
};

}  // namespace volley::shell
