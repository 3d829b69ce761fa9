/*
 * Carries news both ways between the message bus and the UI's event bus, and acts on what passes.
 * A bus message enters at Reaction, is converted and goes out as an event marked as the model's
 * own. KelEventHandler takes that event like one raised by the UI, updates selection, battle state
 * or sales from it, and returns it to the bus unless it has the mark. Beside this, the deadline
 * m_saleEnd drives the sales countdown, and the canvas methods turn screen pixels into canvas
 * units.
 */
#include "game/ui_layer/service/bkgue_static.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/inject/container.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "game/contracts/battle/unit_taken_message.h"
#include "game/contracts/economy/i_bank.h"
#include "game/contracts/economy/i_ui_bank_item.h"
#include "game/contracts/economy/window_setups.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/full_screen_sale_message.h"
#include "game/contracts/messages/unit_battle_created_message.h"
#include "game/contracts/messages/unit_battle_selected_message.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/soldiers/i_main_camera.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/indicator_event.h"
#include "game/contracts/vehicles/i_indicator.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/realtime/players/player_connected_message.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/data_key.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/core/kel_manager.h"
#include "game/ui_framework/core/kel_window_events.h"
#include "game/ui_layer/pages/bkgue_manager.h"
#include "game/ui_layer/service/bkgue_hangar_data.h"

namespace Orv {
namespace {

constexpr auto kFromModel = "FromModel";
constexpr std::size_t kDebugLines = 10;
/// Each spawn is announced twice, and the first one's layout is the battle's own business.
constexpr int kFirstRespawnNotice = 3;

int Now() {
    return static_cast<int>(IGameData::CorrectedCurrentTimeStamp());
}

void AddNewPlayers(PlayerList& known, const PlayerList& arrivals) {
    for (const SharedPlayer& player : arrivals) {
        // Players are matched by ID, so one who is announced again keeps the entry already known,
        // and a repeat within the arrivals is dropped too.
        if (std::ranges::count(known, player->ID(), &PlayerData::ID) == 0) known.push_back(player);
    }
}

}  // namespace

void BKGUEStatic::Describe(Fields& fields) {
    fields.Optional("debugMessages", m_debugMessages);
    fields.Optional("pcResolutionFactor", m_pcResolutionFactor);
    fields.Required("colorPos", m_colors.positive);
    fields.Required("colorNeg", m_colors.negative);
    fields.Required("colorYellow", m_colors.yellow);
    fields.Required("colorBlue", m_colors.blue);
    fields.Required("colorBlueDark", m_colors.blueDark);
    fields.Required("colorGreen", m_colors.green);
    fields.Required("colorWhite", m_colors.white);
    fields.Required("colorDark", m_colors.dark);
}

void BKGUEStatic::Inject(Container& services) {
    services.Fill(m_mainData, m_options, m_bank, m_prefs, m_audio, m_pages);
    m_screen = &services.Get<World>().Get<CanvasSystem>();
}

void BKGUEStatic::OnCreated() {
    m_canvas = GetComponent<Engine::Canvas>();
    // Ahead of every window, which may then rely on the selection being up to date.
    KelManager::AddSubscriber(*this);
    auto& findListener = m_audio->findListener;
    // The earlier finder is copied into the new one before it is replaced, so the two form a
    // chain: a camera that it finds wins, and the UI's own object listens only when there is none.
    // The handle is tested on each call because the audio may keep this function longer than the
    // component lives.
    findListener = [findCamera = findListener, self = Handle<BKGUEStatic>(this)] {
        SceneObject* camera = findCamera ? findCamera() : nullptr;
        return !camera && self && self->m_isListening ? &self->Owner() : camera;
    };
}

void BKGUEStatic::OnFirstFrame() {
    m_mainData->AddSubscriber(*this);
    m_options->AddSubscriber(*this);
    // With m_saleEnd still 0 the time left is negative, so the first one-second tick counts the
    // sales and sends DiscountExpired.
    WatchSales();
}

void BKGUEStatic::Layout(BKPage page, const Parameters& parameters) {
    if (page == BKPage::Donation && !m_pages->IsOffered(page)) return;
    m_pages->Layout(page, KelParams(parameters.Values()));
}

void BKGUEStatic::NavigateBack() {
    m_pages->NavigateBack();
}

void BKGUEStatic::Reaction(Message message, const Parameters& parameters) {
    // Raw input stays off the UI's event bus.
    if (message == Message::Button || message == Message::Axis) return;
    if (message == Message::UnitBattleSelected) {
        // Stored here as well as in FollowEvent, which is not reached while m_modelInteraction is
        // false.
        m_selectedBattleUnit = Unpack<UnitBattleSelectedMessage>(parameters).unitId;
        Log::Info("SBU {}", m_selectedBattleUnit);
    }
    // A unit that is null or someone else's goes no further. For the player's own, the call also
    // stores it and counts the notice.
    if (message == Message::UnitBattleCreated && !TakeBattleUnit(Unpack<UnitBattleCreatedMessage>(parameters).unit)) return;

    const KelEvent e = m_converter.ToEvent(message);
    if (e == KelEvent::None) return;
    const bool isData = e == KelEvent::DataRequest || e == KelEvent::DataResponse;
    // Data traffic crosses only if it is addressed to the UI.
    if (isData && DataAddress::FromParameters(parameters).type != DataType::UI) return;
    if (std::ranges::count(m_debugMessages, message) > 0) {
        Log::Error("UI Reaction on '{}' with parameters: {}", message, parameters.ToFullString());
    }
    // The mark tells SendBack that the bus already knows; without it the same news would be sent
    // back where it came from.
    KelGUI::Event(e, KelParams(parameters.Values()).AddByID(kFromModel, true));
}

bool BKGUEStatic::TakeBattleUnit(IUnitBehaviour* unit) {
    if (!unit || !unit->IsMine()) return false;
    m_battleUnit = unit;
    // The first spawn brings the count to 1 and 2, and nothing happens. The respawn's notices make
    // it 3 and 4, and both ask for the battle page. ToHangar sets the count back to 0.
    if (++m_ownUnitsCreated >= kFirstRespawnNotice) KelGUI::Event(KelEvent::LayoutRequest, {BKPage::Battle});
    return true;
}

void BKGUEStatic::KelEventHandler(KelEvent e, const KelParams& param) {
    // Handled even while m_modelInteraction is false. Other events are then not followed, but
    // SendBack still passes them on.
    if (e == KelEvent::DataInited) {
        OnDataInited();
    } else if (m_modelInteraction) {
        FollowEvent(e, param);
    }
    SendBack(e, param);
}

void BKGUEStatic::SendBack(KelEvent e, const KelParams& param) {
    if (param.ContainsByID(kFromModel) && param.GetByID<bool>(kFromModel)) return;
    // An event without a partner among the crossings stays within the UI.
    if (const Message message = m_converter.ToMessage(e); message != Message::None) Event(message, Parameters(param.GetParam()));
}

void BKGUEStatic::FollowEvent(KelEvent e, const KelParams& param) {
    switch (e) {
    case KelEvent::WindowOpened:
        if (UnpackEvent<WindowOpenedEvent>(param).window == KelWindow::Hangar) UpdateDiscountTime();
        return;
    case KelEvent::BankInited:
    case KelEvent::NoMoreBankItems: return UpdateDiscountTime();
    case KelEvent::FullScreenSale: return ShowFullScreenSales(UnpackEvent<FullScreenSaleMessage>(param).sales);
    case KelEvent::UnitBattleSelected: m_selectedBattleUnit = UnpackEvent<UnitBattleSelectedMessage>(param).unitId; return;
    case KelEvent::ToHangar:
        // From here on FollowEvent is not called, so late events of the battle no longer change
        // the selection.
        m_modelInteraction = false;
        m_ownUnitsCreated = 0;
        return;
    case KelEvent::UnitBattleGot:
    case KelEvent::PlayerConnected:
    case KelEvent::AddIndicator:
    case KelEvent::RemoveUnitIndicator: return FollowBattleEvent(e, param);
    default: return FollowSelection(e, param);
    }
}

void BKGUEStatic::FollowBattleEvent(KelEvent e, const KelParams& param) {
    // Players, indicators and the current unit all live in the scene's data, so without it there
    // is nothing to update.
    if (!Data()) return;
    if (e == KelEvent::UnitBattleGot) {
        const int unitId = UnpackEvent<UnitTakenMessage>(param).unitId;
        // The cast gives null for anything that is not a UI unit. That clears the selection, and
        // the next CurrentUnit() of the data falls back to the catalogue's unit.
        return m_data->SetCurrentUnit(dynamic_cast<IUIUnit*>(m_mainData->GetUnitBattle(unitId)));
    }
    if (e == KelEvent::PlayerConnected) return AddNewPlayers(m_data->players, UnpackEvent<PlayerConnectedMessage>(param).players);

    const auto [indicator, windows] = UnpackEvent<IndicatorEvent>(param);
    for (const KelWindow window : windows) {
        auto& indicators = m_data->unitIndicators[window];
        // Clears out empty entries first, for an addition as well as a removal, so that the lists
        // do not fill up with them.
        std::erase(indicators, nullptr);
        if (e == KelEvent::RemoveUnitIndicator) {
            std::erase(indicators, indicator);
        } else if (indicator && std::ranges::find(indicators, indicator) == indicators.end()) {
            indicators.push_back(indicator);
        }
    }
}

IndicatorTable* BKGUEStatic::IndicatorsDict() const {
    // The pointer leads into the scene's data, so it must not be kept beyond that scene.
    return m_data ? &m_data->unitIndicators : nullptr;
}

int BKGUEStatic::SaleMinTime() const {
    // Anything below 1 means that the sale is over or that there is none: with m_saleEnd at -1 the
    // result is a large negative number.
    return m_saleEnd - Now();
}

void BKGUEStatic::UpdateDiscountTime() {
    // Starts afresh, because NoteSale can only bring the deadline nearer and would never let go of
    // one that has passed.
    m_saleEnd = -1;
    for (const auto& item : m_bank->SaleItems()) {
        if (item && item->IsActive() && item->SaleTime() > 0) NoteSale(item->SaleTime());
    }
    m_saleEnd > 0 ? WatchSales() : m_saleTicks.End();
}

void BKGUEStatic::NoteSale(int secondsLeft) {
    const int end = Now() + secondsLeft;
    // Keeps the earliest end. At time 1000, sales with 300 and 120 seconds left give 1300 and then
    // 1120, which stays; a value below 1 counts as no deadline yet.
    if (m_saleEnd < 1 || end < m_saleEnd) m_saleEnd = end;
}

void BKGUEStatic::WatchSales() {
    m_saleTicks = KelManager::OnUpdateEvent().Subscribe([this](KelUpdateType type) {
        if (type != KelUpdateType::Sec1 || SaleMinTime() >= 1) return;
        // Recounts before telling anyone, so that listeners to DiscountExpired already read the
        // next sale's time. The recount also renews the watch, or ends it if no sale is left.
        UpdateDiscountTime();
        KelGUI::Event(KelEvent::DiscountExpired);
    });
}

void BKGUEStatic::ShowFullScreenSales(FullScreenSales sales) {
    // Stored before the requests go out, so that a window opened by them finds the new list in
    // FullScreenSale().
    m_fullScreenSales = sales;
    for (const auto& sale : sales) {
        NoteSale(sale->Time());
        KelGUI::Event(KelEvent::LayoutRequest, LayoutEventOf(LayoutRequestEvent{.window = KelWindow::FullScreenSale},
                                                             WndFullScreenSaleSetup{.offer = sale}));
    }
}

RectTransform& BKGUEStatic::CanvasRect() const {
    return RectTransform::Of(Owner());
}

float BKGUEStatic::CanvasCoefficient() const {
    const Vec2 ratio = m_canvas->ReferenceResolution() / m_screen->ScreenSize();
    // Canvas units per screen pixel, blended between width and height as the canvas itself is set
    // to match. A 1920x1080 reference on a 2400x1080 screen gives the ratios 0.8 and 1; a match of
    // 0.5 makes that 0.9, so 100 pixels are 90 units.
    return Lerp(ratio.x, ratio.y, Clamp01(m_canvas->MatchWidthOrHeight()));
}

Vec2 BKGUEStatic::WorldToCanvasPoint(const Vec3& targetPosition, const IMainCamera& mainCamera) const {
    return Vec2(mainCamera.Camera().WorldToScreenPoint(targetPosition)) * CanvasCoefficient();
}

void BKGUEStatic::SetPCScale(bool isOn) {
    if (std::exchange(m_isPCScale, isOn) == isOn) return;
    // The scale must be set first, since the resolution read on the next line depends on it.
    KelGUI::SetResolutionScale(isOn ? m_pcResolutionFactor : 1);
    m_canvas->SetReferenceResolution(KelGUI::ReferencedScaledResolution());
}

void BKGUEStatic::AddDebug(const std::string& line) {
    m_debugStrings.push_front(fmt::format("{}) {}", m_debugCount++, line));
    if (m_debugStrings.size() > kDebugLines) m_debugStrings.pop_back();
}

}  // namespace Orv
