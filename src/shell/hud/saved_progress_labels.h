#pragma once

#include <string>

#include "engine/component.h"

namespace volley::platform {
class UiText;
}  // namespace volley::platform

namespace volley::shell {

// The stored money and level, shown where no Statistics runs (the menu).
// Money spent or earned on a menu panel shows within a quarter second.
class SavedProgressLabels : public platform::Behaviour<SavedProgressLabels> {
public:
    platform::Ref<platform::UiText> moneyText;
    platform::Ref<platform::UiText> moneySuffixText;
    platform::Ref<platform::UiText> levelText;  // "LEVEL 3"
    void MapHandles(const platform::CloneMap& map) override { map(moneyText, moneySuffixText, levelText); }

    static constexpr double kRefreshSeconds = 0.25;

    void OnEnable() override;

private:
    void Refresh();
    platform::Routine KeepFresh();

    std::string shownMoney_;
    int shownLevel_ = -1;
    bool shownOnce_ = false;
};

}  // namespace volley::shell
