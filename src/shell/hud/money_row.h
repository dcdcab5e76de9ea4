#pragma once

#include "engine/object_ref.h"
#include "engine/ui/ui_builder.h"

namespace volley::shell::hud {

// The money total in full behind a coin, with the short form in a pill
// beside it; the three stay together, centred in `place`, whatever the amount.
struct MoneyRow {
    platform::ObjectRef root;
    platform::Ref<platform::UiText> full;
    platform::Ref<platform::UiText> shortForm;
};
MoneyRow BuildMoneyRow(platform::UiBuilder& ui, platform::ObjectRef parent, const platform::UiPlace& place);

}  // namespace volley::shell::hud
