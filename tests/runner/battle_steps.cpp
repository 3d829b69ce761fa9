#include "engine/canvas/text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/window/device_info.h"
#include "engine/window/window.h"
#include "game/battle/flow/unit_select_controller.h"
#include "game/battle/teams/score_counter.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_game_controller.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/realtime/i_match_maker.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/profile/profile_request.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/server_link/http/data_key.h"
#include "game/ui_framework/core/kel_gui.h"
#include "runner/autopilot.h"
#include "runner/firing_range.h"
#include "runner/steps.h"

namespace Testing {
namespace {

using namespace Orv;

constexpr float kAnswerSeconds = 0.3f;

/// Reaches the hangar past the screens, as a new player if the profile has agreed to nothing yet.
void SkipToHangar(Playthrough& play, const Arguments&) {
    play.Play(DeviceInfo::Current().isMobile ? "wait text \"Tap to start\"" : "wait text \"Click to start\"");
    IProfile& profile = play.Get<IProfile>();
    const auto tell = [&](Message message, const Parameters& parameters = {}) {
        profile.Reaction(message, parameters);
        play.RunSeconds(kAnswerSeconds);
    };
    const bool isNew = !profile.PlayerLicense();
    tell(Message::AnyKeyPressed);
    if (isNew) {
        KelGUI::Event(KelEvent::LicenseAccepted);
        play.RunSeconds(kAnswerSeconds);
        tell(Message::DataRequest,
             Pack(ProfileRequest{.key = DataKey::ChangeNickName, .nick = fmt::format("Rook{}", profile.ID())}));
        tell(Message::DataRequest, Pack(ProfileRequest{.key = DataKey::FactionSelected, .faction = GameFaction::SDT}));
    }
    play.RunSeconds(1);
    if (KelGUI::WindowExists(KelWindow::DailyBonus)) play.Play("click DailyBonus/Close\nwait no window DailyBonus\nwait 0.5");
}

/// Picks the first soldier that has lives left, past the screens, and waits until it is on the field.
void ChooseSoldier(Playthrough& play, const Arguments&) {
    PickSoldier(play);
    const auto hasControl = [&] {
        return play.Get<IPlayerListController>().BattleStarted() && play.Get<IBattleController>().CurrentUnit();
    };
    Require(play.RunUntil(hasControl), "the battle does not start");
    play.RunSeconds(1);
}

/// Goes from the start or the hangar into a room, past the screens. With "alone" the room gets no bots.
void FindBattle(Playthrough& play, const Arguments& arguments) {
    if (!play.IsRunning() || !play.Get<IProfile>().Inited()) SkipToHangar(play, arguments);
    IGameData::Options().isBotsEnabled = arguments.Count() == 0;
    play.Get<IMatchMaker>().Reaction(Message::WindowOpened, {KelWindow::MatchMaker});
    Require(play.RunUntil([&] { return play.Get<ISceneManager>().InBattle() && play.Get<IPlayerListInfo>().MyTeam() >= 0; }),
            "no room is joined");
    play.RunSeconds(kAnswerSeconds);
}

/// The same, and on to the player's first soldier on the field.
void EnterBattle(Playthrough& play, const Arguments& arguments) {
    FindBattle(play, arguments);
    ChooseSoldier(play, arguments);
}

/// "captured" or "free".
void ExpectPointer(Playthrough& play, const Arguments& arguments) {
    const bool wantsCaptured = arguments.Text(0) == "captured";
    Require(play.RunUntil([&] { return Engine::System<Engine::Window>().IsCursorLocked() == wantsCaptured; }, 1), "it is not");
}

/// Plays by keys and mouse until the player has one more kill or death.
template <StatisticParameter kWhat>
void FightUntil(Playthrough& play, const Arguments&) {
    const SharedPlayer me = play.Get<IPlayerListInfo>().MyPlayer();
    const int before = me->GetStatisticItem(kWhat);
    Autopilot autopilot(play);
    Require(play.RunUntil([&] { return me->GetStatisticItem(kWhat) > before; }, 240), "it does not happen");
    autopilot.Rest();
}

/// Plays by keys and mouse for some seconds.
void FightFor(Playthrough& play, const Arguments& arguments) {
    Autopilot autopilot(play);
    play.RunSeconds(arguments.Number(0));
    autopilot.Rest();
}

/// Plays by keys and mouse until the end screen, and leaves the choice after each death to its timer.
void FightOn(Playthrough& play, const Arguments&) {
    Autopilot autopilot(play);
    play.Play(fmt::format("wait window EndBattle {}", play.Get<IBattleController>().TimeRemaining() + 10));
    autopilot.Rest();
}

/// "expect winners N": so many of the winners' models stand upright on the places of the pedestal, each on its own.
void ExpectWinners(Playthrough& play, const Arguments& arguments) {
    constexpr float kUpright = 0.95f;  ///< Of the model's up along the world's.
    const auto count = static_cast<std::size_t>(arguments.Number(0));
    std::vector<std::string> standing;
    constexpr int kPlaces = 5;
    const auto countStanding = [&] {
        standing.clear();
        SceneObject* pedestal = play.Game().GetWorld().FindObject("WinnerPedestal");
        for (int place = 1; pedestal && place <= kPlaces; ++place) {
            const SceneObject* model = pedestal->FindDescendant(fmt::format("Winner_place_{}", place));
            if (model && model->IsActiveInHierarchy() && model->Up().y > kUpright) standing.push_back(model->Name());
        }
        return standing.size() == count;
    };
    Require(play.RunUntil(countStanding, 5), fmt::format("{} stand: {}", standing.size(), fmt::join(standing, ", ")));
}

/// Prints each player's team, kills and deaths.
void PrintScore(Playthrough& play, const Arguments&) {
    for (const SharedPlayer& player : play.Get<IPlayerListInfo>().PlayersData()) {
        fmt::print("team {} {:16} {:2} kills {:2} deaths\n", player->Team(), player->Name(),
                   player->GetStatisticItem(StatisticParameter::Kills), player->GetStatisticItem(StatisticParameter::Deaths));
    }
}

/// The big score shows each team's damage as the battle counted it, in hundreds, own team first, and some was dealt.
void ExpectScoreAsCounted(Playthrough& play, const Arguments&) {
    constexpr int kPerPoint = 100;
    const ScoreCounter::Scores totals = ScoreCounter::Totals();
    Require(totals[0] + totals[1] > 0, "no damage is counted");
    const int own = play.Get<IPlayerListInfo>().MyTeam() == 0 ? 0 : 1;
    const SceneObject* score = play.Game().GetWorld().FindObject("BattleScoreOfCommand");
    Require(score && score->IsActiveInHierarchy(), "the score is not shown");
    const auto shown = [&](std::string_view side) {
        const SceneObject* half = score->FindDescendant(side);
        const SceneObject* value = half ? half->FindDescendant("Value") : nullptr;
        const Text* text = value ? value->GetComponent<Text>() : nullptr;
        return text ? text->Content() : std::string("nothing");
    };
    const std::string ally = shown("Ally");
    const std::string foes = shown("Foes");
    Require(ally == std::to_string(totals[own] / kPerPoint) && foes == std::to_string(totals[1 - own] / kPerPoint),
            fmt::format("it shows {} to {}, counted {} to {}", ally, foes, totals[own], totals[1 - own]));
}

}  // namespace

Steps BattleSteps() {
    return {
        {"skip to hangar", SkipToHangar},
        {"find battle", FindBattle},
        {"enter battle", EnterBattle},
        {"choose soldier", ChooseSoldier},
        {"print score", PrintScore},
        {"expect score as counted", ExpectScoreAsCounted},
        {"expect winners", ExpectWinners},
        {"expect pointer", ExpectPointer},
        {"fight for", FightFor},
        {"fight to the end", FightOn},
        {"fight until kill", FightUntil<StatisticParameter::Kills>},
        {"fight until death", FightUntil<StatisticParameter::Deaths>},
    };
}

}  // namespace Testing
