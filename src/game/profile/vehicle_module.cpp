/*
 * Runs the upgrades of a unit's modules: times them, raises the level, moves the gain into the
 * unit's attributes and works out the deltas shown to the player. A module keeps only its unit's
 * ID and looks the unit up through the main data, so `Inject` and `Init` come before anything that
 * needs the owner. `SetRemainTime` starts the timer; once it has run out, `EndUpgrade` levels up,
 * applies the gain and tells the unit. `VehicleModules` creates modules on demand and applies them
 * all to one unit.
 */
#include "game/profile/vehicle_module.h"

#include <stdexcept>

#include "engine/inject/container.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/consumables.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/ui_sprites.h"

namespace Orv {
namespace {

constexpr float kTimerInterval = 0.5f;  ///< Seconds.
constexpr ModuleType kShownTypes[] = {ModuleType::Damage, ModuleType::Health, ModuleType::Speed};
/// The slots whose consumables strengthen what a module gives.
constexpr int kBoosterSlots[] = {0, 1};

const ModuleLevel kNoLevel;

}  // namespace

void VehicleModule::Inject(Container& services) {
    services.Fill(m_mainData);
}

void VehicleModule::Init(int parentUnitId) {
    m_ownerUnitID = parentUnitId;
    // Clamps the level to the ladder: with 5 levels, a level of 7 becomes 4. An empty ladder is
    // skipped, as `SetLevel` would then put the level at -1 and lose it.
    if (!m_levels.empty()) SetLevel(m_level);
}

IUnitHangar& VehicleModule::OwnerUnit() const {
    IUnitHangar* unit = m_mainData->GetUnitHangar(m_ownerUnitID);
    if (!unit) throw std::logic_error(fmt::format("The unit {} of {} is not in the catalogue", m_ownerUnitID, Name()));
    return *unit;
}

SharedSprite VehicleModule::Sprite() const {
    return LoadSprite("icon_upgrade_" + ToLower(EnumName(m_type)));
}

Status VehicleModule::Status() const {
    if (IsMaxUpgrade()) return Status::Installed;
    return m_inProgress ? Status::InProgress : Status::Unlocked;
}

bool VehicleModule::HasLevels() const {
    if (m_levels.empty()) Log::Error("{} levels count is 0!", Name());
    return !m_levels.empty();
}

const ModuleLevel& VehicleModule::CurLvl() const {
    return m_level >= 0 && m_level < LevelsAmount() ? m_levels[m_level] : kNoLevel;
}

const ModuleLevel* VehicleModule::PrevLvl() const {
    return m_level > 0 && m_level <= LevelsAmount() ? &m_levels[m_level - 1] : nullptr;
}

const ModuleLevel& VehicleModule::NextLevel() const {
    // With 5 levels, -1 gives index 0, 2 gives 3, and 4 gives 0 again.
    return HasLevels() ? m_levels[m_level < 0 || IsMaxUpgrade() ? 0 : m_level + 1] : kNoLevel;
}

const ModuleLevel& VehicleModule::MaxLevel() const {
    return HasLevels() ? m_levels.back() : kNoLevel;
}

CurrencyValue VehicleModule::BoostPrice() const {
    CurrencyValue price = NextLevel().boostPrice;
    if (!m_inProgress) return price;
    const Clamper time = ProgressTime();
    // The price shrinks with the time left and rounds up: 10 for a 40-second upgrade with 10
    // seconds left is 2.5, so 3. A length of 0 skips the division and costs 1.
    price.SetAmount(time.Max() > 0 ? std::max(1, CeilToInt(price.Amount().ToFloat() / time.Max() * time.Current())) : 1);
    return price;
}

double VehicleModule::SecondsLeft() const {
    return m_readyTime - IGameData::CurrentTimeStamp();
}

Clamper VehicleModule::ProgressTime() const {
    if (m_inProgress) return {0, float(SecondsLeft()), NextLevel().upgradeTime.Current()};
    return IsMaxUpgrade() ? Clamper() : NextLevel().upgradeTime;
}

void VehicleModule::SetRemainTime(double readyTime) {
    m_readyTime = readyTime;
    SetProgress(SecondsLeft() > 0);
}

void VehicleModule::SetProgress(bool isOn) {
    m_inProgress = isOn;
    // The old timer stops first, so a new ready time never leaves two routines that would each
    // finish the upgrade.
    StopProgressRoutine();
    if (isOn) m_timer = StartRoutine(*this, Train());
}

Routine VehicleModule::Train() {
    while (SecondsLeft() > 0) co_await Seconds(kTimerInterval);
    EndUpgrade(false);
}

void VehicleModule::EndUpgrade(bool boosted) {
    SetProgress(false);
    // At the last level `LevelUp` would change nothing, and `Apply` would take the previous gain
    // off a second time. The level must rise before `Apply`, which finds the gain to remove
    // through `PrevLvl`.
    if (!boosted && !IsMaxUpgrade()) {
        LevelUp();
        Apply(OwnerUnit().Settings(), true);
    }
    OwnerUnit().OnModuleUpgrade(*this, boosted, false);
}

Settings VehicleModule::GainOf(const ModuleLevel& level) const {
    Settings gain = level.parameters;
    if (m_type == ModuleType::Damage) {
        // Damage gains count by their top value: 10 to 20 becomes 20 to 20.
        for (const auto& [name, value] : gain) value->SetMin(value->Max());
    }
    return gain;
}

void VehicleModule::Apply(Settings& target, bool levelUp) const {
    // Levels hold whole gains, so the old one comes off first: with gains of 10 and then 25, an
    // attribute of 110 goes to 100 and then to 125.
    if (levelUp) RemovePrevLevelChanges(target);
    for (const auto& [name, gain] : GainOf(CurLvl())) target[name].Summ(*gain);
}

void VehicleModule::RemovePrevLevelChanges(Settings& target) const {
    if (!PrevLvl()) return;
    for (const auto& [name, gain] : GainOf(*PrevLvl())) target[name].Subtract(*gain).Clamp();
}

void VehicleModule::CalculateMaximal(const Settings& base, Settings& maximal) const {
    if (m_levels.empty()) return;
    // Starts from `base` and not from the attributes in use, so gains already applied are not
    // counted twice: 100 with a last gain of 40 gives 140.
    for (const auto& [name, gain] : m_levels.back().parameters) maximal.Set(name, Clamper(base[name]).Summ(*gain));
}

Clamper VehicleModule::GetDelta(Setting setting) const {
    const auto boosted = [&](Clamper gain) {
        for (const int slot : kBoosterSlots) {
            // Boosters compound slot by slot: two of 0.5 take a gain of 100 to 150 and then to
            // 225. Both levels are boosted alike before they are subtracted.
            if (const auto booster = OwnerUnit().InstalledConsumables().GetBySlot(slot))
                gain = gain + gain * booster->Parameters()[setting];
        }
        return gain;
    };
    const Clamper* next = NextLevel().parameters.Find(setting);
    return next ? boosted(*next) - boosted(CurLvl().parameters[setting]) : Clamper();
}

std::vector<UIParameter> VehicleModule::GetDamage(const IUnitHangar& unit, bool negativeDelta) const {
    const IUnitHangar* selected = m_mainData->SelectedHangarUnit();
    // The selected unit sets the scale when there is one, so the bars of different units can be
    // compared.
    const float barLength = (selected ? *selected : unit).GetMaxParameter(Setting::Damage);
    const float gain = GetDelta(Setting::Damage).Max();
    std::vector<UIParameter> rows;
    for (const IConsumableEntity* shell : m_mainData->GetConsumablesByUnit(unit.Unit(), EntityType::Ammunition)) {
        // The shell's parameter is a share of the gain: 0.5 turns a gain of 20 into 30.
        const float delta = gain + gain * shell->Parameters()[Setting::Damage].Max();
        rows.push_back({.parameterName = shell->IsGolden() ? Setting::DamageGold : Setting::DamageSilver,
                        .value = {0, unit.GetDamageByShell(shell, true, false).Max(), barLength},
                        .deltaValue = negativeDelta ? delta : std::max(0.0f, delta)});
    }
    return rows;
}

std::vector<UIParameter> VehicleModule::UIParameters() const {
    std::vector<UIParameter> rows = OwnerUnit().GetUIParameters(false, false);
    for (UIParameter& row : rows) {
        if (row.parameterName == Setting::DefaultDamageAbsorption || !NextLevel().parameters.Contains(row.parameterName))
            continue;
        if (row.parameterName != Setting::Damage) {
            row.deltaValue = GetDelta(row.parameterName).Current();
            continue;
        }
        // The damage row follows the silver shells; with more than one, the last sets the delta.
        for (const UIParameter& shell : GetDamage(OwnerUnit(), false)) {
            if (shell.parameterName == Setting::DamageSilver) row.deltaValue = shell.deltaValue;
        }
    }
    return rows;
}

OrderedMap<Setting, float> VehicleModule::GetMaxUpgradeValue() const {
    OrderedMap<Setting, float> values;
    for (const UIParameter& row : UIParameters())
        values.Set(row.parameterName, MaxLevel().parameters[row.parameterName].Current());
    return values;
}

std::optional<UIParameter> VehicleModule::GetParameter(Setting, bool, bool) const {
    throw std::logic_error("A module gives its parameters through UIParameters");
}

void VehicleModules::Init(IUnitHangar& unit, Container& services) {
    m_vehicle = &unit;
    m_services = &services;
    // Both pointers are set before this, because modules created here get their services and their
    // unit from them.
    if (m_modules.empty()) GetUIArray();
    for (const auto& module : m_modules) module->Init(unit.ID());
}

VehicleModule& VehicleModules::operator[](ModuleType type) {
    const auto found = std::ranges::find(m_modules, type, &VehicleModule::Type);
    if (found != m_modules.end()) return **found;
    VehicleModule& added = *m_modules.emplace_back(std::make_shared<VehicleModule>(type));
    if (m_services) added.Inject(*m_services);
    if (m_vehicle) added.Init(m_vehicle->ID());
    return added;
}

VehicleModules::List VehicleModules::GetUIArray() {
    List shown;
    for (const ModuleType type : kShownTypes) shown.push_back(Share((*this)[type]));
    return shown;
}

void VehicleModules::Apply(Settings& maximal) const {
    if (!m_vehicle) return Log::Error("Apply(), myVehicle == null ");
    for (const auto& module : m_modules) {
        // Nothing is taken off here, so the live attributes must not hold these gains yet; a
        // second call would add them again.
        module->Apply(m_vehicle->Settings(), false);
        module->CalculateMaximal(m_vehicle->Unit().settings, maximal);
    }
}

}  // namespace Orv
