#pragma once

// What a used boost does on the field. The field sits above the boost shop,
// so the game manager hands these steps down when it is made; until then, and
// once it is gone, there is no field and no boost is taken.
namespace volley::field_boosts {

struct Steps {
    bool (*live)() = nullptr;  // a game scene's field is running
    void (*startPentaEarnings)(float seconds) = nullptr;
    void (*startTapBoost)(float seconds) = nullptr;
    void (*destroyAllBlocks)() = nullptr;
    void (*halfLifeAllBlocks)() = nullptr;
};
void Install(const Steps& steps);

bool Live();
// Each does nothing without a live field.
void StartPentaEarnings(float seconds);
void StartTapBoost(float seconds);
void DestroyAllBlocks();
void HalfLifeAllBlocks();

}  // namespace volley::field_boosts
