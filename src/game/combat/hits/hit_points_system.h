#pragma once

#include "engine/core/curve.h"
#include "game/combat/hits/i_hp_system.h"
#include "game/contracts/game_data/setting.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Orv {

/// Keeps a unit's hit points and armour, turns falls into damage, and can regenerate.
class HitPointsSystem final : public MonoSenderBase, public virtual IHPSystem {
public:
    void Describe(Fields& fields) override;

    int HitPoints() const override;
    int MaxHitPoints() const override;
    int Armor() const override;
    int MaxArmor() const override;
    Orv::Settings& Settings() const override;

    void SetHitPoints(int value) override { Store(Setting::HP, value); }
    void SetMaxHitPoints(int value) override;
    void SetArmor(int value) override { Store(Setting::Armor, value); }
    void SetMaxArmor(int value) override;

    void Initialize(Broker& broker, const IUnitOptions& options, Orv::Settings& unitSettings) override;
    /// For a unit that never falls. The settings must live as long as the system.
    void Initialize(Orv::Settings& unitSettings) { m_unitSettings = &unitSettings; }
    void Death(int attackerId) override { Event(Message::Death, {attackerId}); }
    void SetHitPoints(int newHitPoints, int attacker, int delta, bool hit) override;
    void SetArmor(int newArmor, int attacker, int delta, bool hit) override;
    void ChangeHealth(int delta, int attacker, bool hit) override;

    /// The loss is silent, so a fall never kills: the next hit accounts for it.
    void SetFallingDamage(float velocity);
    /// Starts the wait before regeneration anew.
    void RefreshHitPointsRestorer();

private:
    void Store(Setting name, int value);
    void Change(Setting name, Message message, int value, int attacker, int delta, bool hit);
    Routine Regenerate(int step);

    float m_timeToArmorRecovery = 3;  ///< Real seconds.
    float m_maxFallingVelocity = 25;  ///< Metres a second; the end of the curve.
    float m_restoreFrequency = 2;     ///< Steps a second.
    Curve m_fallingDamageCurve;
    Orv::Settings* m_unitSettings = nullptr;
};

}  // namespace Orv
