#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/game_object.h"
#include "engine/object_ref.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace volley::shell::fit_checks {

// Every label with text lies inside its box and reads on a phone: no smaller
// than about 14 px at 540 across. Returns how many labels it checked.
inline int ExpectLabelsFitAndLegible(const std::vector<platform::Ref<platform::UiText>>& labels, int screenWidth) {
    const int legible = screenWidth * 14 / 540;
    int checked = 0;
    for (const auto& label : labels) {
        if (label->text.empty()) continue;
        const platform::UiBox box = platform::InterfaceScreenBoxOf(label->Object());
        const platform::TextFit& fit = label->LastFit();
        SCOPED_TRACE(label->Object().Name() + " \"" + label->text + "\"");
        EXPECT_LE(fit.size.x, box.Width() + 1);
        EXPECT_LE(fit.size.y, box.Height() + 1);
        EXPECT_GE(fit.pixelSize, legible);
        ++checked;
    }
    return checked;
}

}  // namespace volley::shell::fit_checks
