#pragma once

#include "engine/component.h"

namespace volley {

// Shows the build's version on the text label of its own object.
class VersionTextController : public platform::Behaviour<VersionTextController> {
public:
    void OnStart() override;
};

}  // namespace volley
