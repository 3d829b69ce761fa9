#include "game/contracts/profile/i_profile.h"
#include "game/ui_framework/tools/kel_format.h"
#include "runner/steps.h"

namespace Testing {
namespace {

using namespace Orv;

std::int64_t Silver(Playthrough& play) {
    return play.Get<IProfile>().Balance().Silver();
}

std::int64_t Experience(Playthrough& play) {
    return play.Get<IProfile>().LevelCalculator().Expa();
}

void NoteProfile(Playthrough& play, const Arguments&) {
    play.notes = {{"silver", Silver(play)}, {"experience", Experience(play)}};
}

/// The screen shows by how much "silver" or "experience" has risen since the profile was noted.
void ExpectGainShown(Playthrough& play, const Arguments& arguments) {
    const std::string& what = arguments.Text(0);
    const std::int64_t gain = (what == "silver" ? Silver : Experience)(play)-play.notes.at(what);
    Require(gain > 0, "it has not risen");
    play.Play(fmt::format("expect text \"{}\"",
                          what == "silver" ? KelTools::CurrencyFormat(gain) : fmt::format("+{} experience", gain)));
}

void ExpectProfileAsNoted(Playthrough& play, const Arguments&) {
    Require(Silver(play) == play.notes.at("silver") && Experience(play) == play.notes.at("experience"),
            fmt::format("it has {} silver and {} experience", Silver(play), Experience(play)));
}

}  // namespace

Steps RewardSteps() {
    return {
        {"note profile", NoteProfile},
        {"expect gain shown", ExpectGainShown},
        {"expect profile as noted", ExpectProfileAsNoted},
    };
}

}  // namespace Testing
