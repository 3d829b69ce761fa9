#include <cmath>

#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "runner/steps.h"

namespace Testing {
namespace {

using namespace Orv;

ICoUnit& MainWeapon(Playthrough& play) {
    ICoUnit* weapon = play.Get<IUI>().GetCurrentMainCoUnit();
    Require(weapon != nullptr, "the soldier has no main weapon");
    return *weapon;
}

std::string RoundsNote(int ammunitionId) {
    return "rounds " + std::to_string(ammunitionId);
}

/// Keeps the silver and the rounds of one kind on the main weapon, for "expect packs traded".
void NoteAmmunition(Playthrough& play, const Arguments& arguments) {
    const int id = static_cast<int>(arguments.Number(0));
    play.notes["silver"] = play.Get<IProfile>().Balance().Silver();
    play.notes[RoundsNote(id)] = MainWeapon(play).GetConsumableCount(id).Whole();
}

/// Since the note, the main weapon has gained (or lost) N packs of the kind, and the silver has changed by their prices
/// exactly: a bought pack costs its price, a sold one brings its sell price. Then it notes again.
void ExpectPacksTraded(Playthrough& play, const Arguments& arguments) {
    const int packs = static_cast<int>(arguments.Number(0));
    const int id = static_cast<int>(arguments.Number(1));
    ICoUnit& weapon = MainWeapon(play);
    const IConsumableEntity* kind = play.Get<IMainData>().GetConsumableByID(id);
    Require(kind != nullptr, "there is no such ammunition");

    const auto packSize = static_cast<std::int64_t>(std::ceil(kind->SetAmount()));
    const std::int64_t price = kind->GetPrice(weapon.ID(), packs < 0, false).Amount().ToInt64();
    const std::int64_t silver = play.Get<IProfile>().Balance().Silver();
    const std::int64_t rounds = weapon.GetConsumableCount(id).Whole();
    const std::int64_t expectedSilver = play.notes.at("silver") - packs * price;
    const std::int64_t expectedRounds = play.notes.at(RoundsNote(id)) + packs * packSize;
    Require(silver == expectedSilver && rounds == expectedRounds,
            fmt::format("it has {} silver and {} rounds, not {} and {}", silver, rounds, expectedSilver, expectedRounds));
    play.notes["silver"] = silver;
    play.notes[RoundsNote(id)] = rounds;
}

}  // namespace

Steps AmmunitionSteps() {
    return {
        {"note ammunition", NoteAmmunition},
        {"expect packs traded", ExpectPacksTraded},
    };
}

}  // namespace Testing
