/*
 * Converts between slider positions, packs and rounds for one kind of ammunition. For lays out the
 * positions, and the other functions work from a signed distance from startPos, negative to sell.
 */
#include "game/menus/equipment/ammo_packs.h"

#include <algorithm>
#include <cmath>

#include "game/ui_framework/tools/kel_format.h"

namespace Orv {

PackSlider PackSlider::For(const Clamper& loadout, SetType setType, float setAmount) {
    PackSlider slider;
    slider.step = setType == SetType::Dynamic ? loadout.Max() * setAmount : setAmount;
    // Keeps the divisions and fmod below from a zero step.
    if (slider.step <= 0) slider.step = 1;
    const float current = loadout.Current();
    const float rest = std::fmod(current, slider.step);
    slider.positions = static_cast<int>(std::ceil(loadout.Max() / slider.step)) + 1;
    // A part pack shifts the grid and needs one more stop: 50 of 90 in packs of 30 gives 0, 20,
    // 50, 80 and 90, with startPos 2.
    if (rest != 0 && current != loadout.Max()) ++slider.positions;
    slider.startPos = static_cast<int>(rest == 0 ? std::floor(current / slider.step) : current / slider.step + 1);
    return slider;
}

int PackSlider::RoundsAfter(const Clamper& loadout, float step, int packs) {
    return static_cast<int>(std::floor(std::clamp(loadout.Current() + step * static_cast<float>(packs), 0.f, loadout.Max())));
}

int PackSlider::PacksTraded(const Clamper& loadout, int packs) {
    const float moved = std::clamp(loadout.Current() + static_cast<float>(packs), 0.f, loadout.Max());
    return static_cast<int>(std::fabs(moved) - loadout.Current());
}

// A sale keeps its minus: -2 packs at 15 come to -30.
std::int64_t PackSlider::ShownPrice(const Clamper& loadout, int packs, double packPrice) {
    const auto charge = static_cast<float>(PacksTraded(loadout, packs) * packPrice);
    return KelTools::GetLongPrice(charge, packs >= 0);
}

}  // namespace Orv
