#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/window/window.h"
#include "game/contracts/social/i_third_party_ads.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/page.h"
#include "game/social/ads/morvid_ads.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "runner/steps.h"

namespace Testing {
namespace {

using namespace Orv;

void RequestPage(Playthrough& play, const Arguments& arguments) {
    const auto page = ParseEnum<BKPage>(arguments.Text(0));
    Require(page.has_value(), "there is no such page");
    KelGUI::Event(KelEvent::LayoutRequest, PackEvent(LayoutRequestEvent{.page = page, .isImmediate = true}));
    play.RunSeconds(1);
}

void Resize(Playthrough& play, const Arguments& arguments) {
    play.Game().GetWorld().Get<Window>().SetSize(ToInt(arguments.Number(0)), ToInt(arguments.Number(1)));
    play.RunFrames(2);
}

/// LOWER UPPER UNITS: the top edge of the object LOWER lies so many canvas units, give or take one, below the bottom edge of
/// UPPER; both are found by their paths from the top of the scene.
void ExpectBelow(Playthrough& play, const Arguments& arguments) {
    const World& world = play.Game().GetWorld();
    SceneObject* lower = world.FindObject(arguments.Text(0));
    SceneObject* upper = world.FindObject(arguments.Text(1));
    Require(lower && upper, "there is no such object");
    const auto* canvas = lower->GetComponentInParent<Canvas>();
    Require(canvas != nullptr, "it is on no canvas");
    play.RunFrames(1);
    const float gap =
        (RectTransform::Of(*upper).ScreenRect().y - RectTransform::Of(*lower).ScreenRect().Max().y) / canvas->ScaleFactor();
    Require(std::abs(gap - arguments.Number(2)) <= 1, fmt::format("it is {:.0f} below it", gap));
}

/// The number that the options service gives for a setting; volumes in percent.
void ExpectSetting(Playthrough& play, const Arguments& arguments) {
    const auto setting = ParseEnum<GameSettingsParameter>(arguments.Text(0));
    Require(setting.has_value(), "there is no such setting");
    const IOptions& options = play.Get<IOptions>();
    const bool isVolume = arguments.Text(0).ends_with("Volume");
    const int value = isVolume ? RoundToInt(options.GetSoundVolume(*setting) * 100) : options.GetParameter(*setting);
    Require(value == ToInt(arguments.Number(1)), fmt::format("it is {}", value));
}

/// The renderer's level, and "shadowed" or "unshadowed".
void ExpectQuality(Playthrough& play, const Arguments& arguments) {
    const Quality& quality = play.Game().GetWorld().Get<RenderSystem>().quality;
    const std::string actual = fmt::format("{} {}", quality.level, quality.shadows ? "shadowed" : "unshadowed");
    Require(actual == arguments.Text(0) + ' ' + arguments.Text(1), "it is " + actual);
}

/// Lets the game's own interstitials show at the places named, as "beforeBattle", in place of the options' places.
void AllowInterstitials(Playthrough& play, const Arguments& arguments) {
    Json places = Json::Object();
    for (std::size_t index = 0; index < arguments.Count(); ++index) places[arguments.Text(index)] = true;
    play.Get<IThirdPartyAds>().SetupService("MorvidAds", places);
}

/// `our clips run out` leaves the game's own provider of videos without any, so that the desktop store's plays instead;
/// `our clips return` gives them back.
void OurClips(Playthrough& play, bool hasVideos) {
    dynamic_cast<MorvidAds&>(play.Get<IAdsMorvid>()).SetHasVideos(hasVideos);
}

}  // namespace

Steps SettingsSteps() {
    return {{"show page", RequestPage},
            {"resize", Resize},
            {"expect below", ExpectBelow},
            {"expect setting", ExpectSetting},
            {"expect quality", ExpectQuality},
            {"allow interstitials", AllowInterstitials},
            {"our clips run out", [](Playthrough& play, const Arguments&) { OurClips(play, false); }},
            {"our clips return", [](Playthrough& play, const Arguments&) { OurClips(play, true); }}};
}

}  // namespace Testing
