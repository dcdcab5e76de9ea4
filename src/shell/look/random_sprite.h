#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace volley {

// Shows one of its pictures, drawn at random, on the interface image of its
// own object each time the object is switched on.
class RandomSprite : public platform::Behaviour<RandomSprite> {
public:
    std::vector<std::string> sprites;  // picture names

    void OnEnable() override;
};

}  // namespace volley
