#pragma once

#include "engine/component.h"
#include "platform/missing_part.h"

namespace volley::platform {

// Runs one moment of `component`. A part it asks for that is not there
// switches the component off instead of ending the run (the policy has
// logged it already).
template <class Moment>
void RunMoment(Component& component, Moment&& moment) {
    try {
        moment(component);
    } catch (const MissingPartError&) {
        component.SetEnabled(false);
    }
}

}  // namespace volley::platform
