#pragma once

#include "game/contracts/economy/install_weapon_module_message.h"
#include "game/contracts/game_data/kinds.h"
#include "game/contracts/messages/store_action_message.h"
#include "game/contracts/profile/presets.h"
#include "game/economy/stores/sub_store.h"

namespace Orv {

class ICoUnit;

/// Keeps the loadouts on the server in step with what is bought, sold and installed. An edit shows at once, and is taken back
/// if the server refuses it.
class StorePresets final : public SubStore {
public:
    void Reaction(Message message, const Parameters& parameters) override;

private:
    void OnStoreAction(const StoreActionMessage& request);
    void OnAnswer(const DataResponse& response);
    void OnPresetAnswer(bool isAccepted);
    void OnConsumableTraded(int id);
    void OnCoUnitBought(int id);

    void CreateDefault(int unitId);
    void InstallCoUnit(int coUnitId);
    void AddCoUnit(int unitId, int coUnitId, PresetStatus status);
    void ToggleWeaponModule(const InstallWeaponModuleMessage& press);
    void RemoveCoUnit(int coUnitId);
    void RemoveConsumable(int id);
    /// Puts a weapon that the player owns into the loadout; null when there is none for the slot.
    const ICoUnit* AddOwnedCoUnit(Preset& loadout, CoUnitSlotType slotType) const;
    CoUnitSlotType SlotTypeOf(int coUnitId) const;

    /// The profile's presets, to be edited and sent.
    Presets& Editable();
    void SendAdd(const Preset& preset, bool takesOver);
    void SendUpdate(const Preset& preset, bool apply);
    void SendUpdates(const Json& presets);
    void Send(DataKey key, ValueMap fields);

    Presets m_confirmed;  ///< What the server is known to hold, while requests are under way.
    int m_requestsUnderWay = 0;
};

}  // namespace Orv
