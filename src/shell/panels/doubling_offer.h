#pragma once

#include "engine/component.h"
#include "services/rewards_type.h"

namespace volley::shell {

// The "double it" button of a panel: shown each time the panel opens, gone
// once an advert has paid the doubled amount, with a note in its place. So
// each amount offered can be doubled once.
class DoublingOffer : public platform::Behaviour<DoublingOffer> {
public:
    RewardsType reward = RewardsType::DoubleMoney;
    platform::ObjectRef button;
    platform::ObjectRef paidNote;
    void MapHandles(const platform::CloneMap& map) override { map(button, paidNote); }

    void OnEnable() override;
    void OnFrame() override;

private:
    int32_t paidWhenOpened_ = 0;
};

}  // namespace volley::shell
