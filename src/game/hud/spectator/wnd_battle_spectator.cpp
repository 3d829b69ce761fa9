/*
 * Follows one unit at a time and shows its nick, its unit name and its health. Watch is the one
 * place that changes the unit: it moves the subscription over and calls Refresh, which reads the
 * whole state once. From then on Reaction keeps the bar current from the unit's hit messages. The
 * first unit comes from the main camera in Init, later ones from OnSpectate events. Presses on the
 * two buttons go to the pages as key messages.
 */
#include "game/hud/spectator/wnd_battle_spectator.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/scene/scene_object.h"
#include "game/combat/hits/i_hp_system.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/messages/on_spectate_message.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/soldiers/i_main_camera.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/vehicles/i_indicator.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/contracts/vehicles/unit_hit_message.h"
#include "game/hud/chat/item_battle_chat_message.h"
#include "game/hud/teams/literal_text.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_view_event.h"
#include "game/ui_layer/pages/i_page_manager.h"

namespace Orv {
namespace {

constexpr Color kEmptyColor{1, 0, 0, 1};
constexpr int kZoomButton = 0;
constexpr int kFireButton = 1;

}  // namespace

Color WndBattleSpectator::BarColorAt(Color full, float percent) {
    // The share of health that is missing, held to 0 to 1. At a percent of 0.25 it is 0.75, so a
    // full colour of (0, 1, 0, 1) becomes (0.75, 0.25, 0, 1).
    const float t = 1 - std::clamp(percent, 0.0f, 1.0f);
    return full + (kEmptyColor - full) * t;
}

std::string WndBattleSpectator::HealthText(const Clamper& health) {
    return fmt::format("{}/{}", RoundToInt(health.Current()), RoundToInt(health.Max()));
}

void WndBattleSpectator::Describe(Fields& fields) {
    HudController::Describe(fields);
    fields.Required("bar", m_bar);
}

void WndBattleSpectator::Inject(Container& services) {
    HudController::Inject(services);
    m_mainCamera = services.TryGet<IMainCamera>();
}

void WndBattleSpectator::Init() {
    // This must be read before the first Watch, because UpdateBar repaints the same image and the
    // full colour would be lost. Without the image the default green stays.
    if (const KelWidget* image = m_bar->GetWidget("Image")) m_barColor = image->Color();
    if (m_mainCamera && m_battleController && m_battleController->SpectatorMode()) Watch(m_mainCamera->CurrentTarget().Get());
    if (!m_input->IsMobile()) {
        for (const int index : {kZoomButton, kFireButton}) {
            // A layout may lack either button, so each is tested before it is killed.
            if (KelController* button = GetChild(KelItem::Button, index)) button->View().Kill();
        }
    }
}

void WndBattleSpectator::KelEventHandler(KelEvent e, const KelParams& param) {
    HudController::KelEventHandler(e, param);
    if (e == KelEvent::OnSpectate) Watch(UnpackEvent<OnSpectateMessage>(param).unit);
}

void WndBattleSpectator::Watch(IUnitBehaviour* unit) {
    // The old unit must be released before the handle changes, or its hits would go on reaching
    // Reaction and overwrite the bar of the new one.
    if (m_currentUnit) m_currentUnit->RemoveSubscriber(*this);
    m_currentUnit = unit;
    Refresh();
    if (unit) unit->AddSubscriber(*this);
}

void WndBattleSpectator::Reaction(Message message, const Parameters& parameters) {
    if (message != Message::Hit) return;
    const UnitHitMessage hit = Unpack<UnitHitMessage>(parameters);
    // A vehicle's hit names its indicator, a soldier's its unit.
    if (hit.Unit() || hit.Indicator()) UpdateBar(hit.health);
}

void WndBattleSpectator::OnChildMouseDown(const KelViewEventArgs& e) {
    if (e.Item() != KelItem::Button) return;
    if (e.Index() == kZoomButton)
        m_pages->Event(KelEvent::Button, PackEvent(ButtonMessage{.key = ButtonKey::Zoom, .mode = ButtonMode::Down}));
    if (e.Index() == kFireButton)
        m_pages->Event(KelEvent::Button, PackEvent(ButtonMessage{.key = ButtonKey::Fire1, .mode = ButtonMode::Down}));
}

void WndBattleSpectator::Refresh() {
    IUnitBehaviour* unit = m_currentUnit.Get();
    if (!unit) return;
    if (const IHPSystem* hp = unit->HPSystem()) {
        if (const Clamper* health = hp->Settings().Find(Setting::HP)) UpdateBar(*health);
    }
    if (const IUnitIndicator* indicator = unit->Indicator()) {
        ShowLiteral(*this, "Nick", ItemBattleChatMessage::WithoutPlayerId(indicator->Nick()));
    }
    // The unit line is written even without a battle unit and then reads "()", whereas health and
    // nick are skipped when their source is absent.
    const IUnitBattle* battleUnit = unit->UnitBattle();
    ShowLiteral(*this, "Unit", fmt::format("({})", battleUnit ? battleUnit->Name() : ""));
}

void WndBattleSpectator::UpdateBar(const Clamper& health) {
    m_bar->SetWidget("Image", health.Percent());
    m_bar->SetWidget("Value", HealthText(health));
    // The blend starts from the stored full colour and not from the image's present one, so
    // repeated hits do not add up to a deeper red than the health calls for.
    if (KelWidget* image = m_bar->GetWidget("Image")) image->SetColor(BarColorAt(m_barColor, health.Percent()));
}

}  // namespace Orv
