#pragma once

#include "engine/assets/asset.h"
#include "game/contracts/game_data/kinds.h"
#include "game/foundation/prelude.h"

namespace Engine {
class AudioClip;
class Template;
}  // namespace Engine

namespace Orv {

/// One kind of shell: how it flies, sounds and hits.
struct ShellItem {
    void Describe(Fields& fields);

    bool BotOwns() const;
    /// This client flies it: it is the local player's, or a bot's while this client is the master.
    bool IsLocal(int myPlayerId, bool isMasterClient) const { return ownerId == myPlayerId || (BotOwns() && isMasterClient); }
    /// One of the several, or else the single one.
    std::shared_ptr<AudioClip> ShotSound() const;
    std::string ToString() const;

    int id = -1;
    ShellType type = ShellType::Usual;
    std::string name;
    std::string prefabName;
    bool trackingOwnersEnabled = false;
    float speed = 1000;        ///< Metres a second.
    float maxDistance = 1500;  ///< Metres.
    float radius = 0.2f;       ///< Metres.
    std::shared_ptr<AudioClip> shotSound;
    std::vector<std::shared_ptr<AudioClip>> shotSounds;
    std::shared_ptr<AudioClip> blowSound;
    std::vector<std::shared_ptr<AudioClip>> blowSounds;
    std::shared_ptr<Template> hitPrefab;
    std::shared_ptr<Template> terrainHitPrefab;
    bool continuousFire = false;
    bool isPrimary = false;

    /// Of a shell in flight.
    int ownerId = 0;
    int victimId = 0;
    int damage = 0;
    float ownerSpeed = 0;      ///< Metres a second of the shooter when he fired.
    float flightDistance = 0;  ///< Metres flown.
    int hitMask = 0;
};

/// The kinds of shell. There is at least one, and a look-up that finds nothing gives the first.
class ShellItemHolder final : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<std::string> GetNames() const;
    const ShellItem& GetByName(std::string_view name) const;
    const ShellItem& GetById(int id) const;

private:
    std::vector<ShellItem> m_content;
};

using IShellItemHolder = ShellItemHolder;

}  // namespace Orv
