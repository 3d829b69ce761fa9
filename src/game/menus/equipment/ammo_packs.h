#pragma once

#include <cstdint>

#include "game/contracts/game_data/clamper.h"
#include "game/contracts/game_data/kinds.h"

namespace Orv {

/// The positions of an ammunition slider, one a pack, for what a weapon carries of one kind.
struct PackSlider {
    float step = 1;     ///< A count; rounds a position.
    int positions = 1;  ///< From 0 to this less one.
    int startPos = 0;   ///< The position of the rounds carried.

    /// `loadout` counts rounds from 0 to the capacity; a pack is `setAmount` rounds, or that share of the capacity.
    static PackSlider For(const Clamper& loadout, SetType setType, float setAmount);

    /// The rounds that the weapon would carry `packs` positions away from the start.
    static int RoundsAfter(const Clamper& loadout, float step, int packs);
    /// Packs to charge or pay for when the slider stands `packs` away from the start: fewer only where the carried rounds
    /// leave less than that room, or fewer than that to sell.
    static int PacksTraded(const Clamper& loadout, int packs);
    /// What a trade of `packs` at `packPrice` each shows, rounded against the player: up to buy, down to sell.
    static std::int64_t ShownPrice(const Clamper& loadout, int packs, double packPrice);
};

}  // namespace Orv
