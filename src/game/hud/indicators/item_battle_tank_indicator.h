#pragma once

#include "game/contracts/battle/player_data.h"
#include "game/hud/indicators/marker_contracts.h"
#include "game/hud/indicators/unit_marker.h"

namespace Orv {

/// The marker over a unit in battle: its player's name and clan, its health, its debuffs and what it last said.
class ItemBattleTankIndicator final : public UnitMarker, public virtual ISlowKillIndicator {
public:
    void Describe(Fields& fields) override;
    void ApplyOptions(const IOptions& options) override;
    void Refresh(bool byUpdate) override;
    void Unbind() override;
    /// The fade has a time of its own.
    void HideIndicator(std::function<void()> onHidden, float delay, float fadeTime) override;
    void ShowIndicator() override;

    void OnHit(const UnitHitMessage& hit) const { ShowHit(hit); }
    void SetDataMessageChat(const std::string& icon, const std::string& text);

    /// Follows its unit; the window of the markers calls it once a frame, after the camera has moved.
    void Follow();

private:
    void OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) override;
    void ShowUnit(const KelParams& param) override;
    void OnDistanceStep(float metres) override;
    Lines StackLines() override;
    bool HasClan() const { return m_player && m_player->HasClan(); }

    Color m_allyHPBarColor = Color::White();
    Color m_clanColor{0, 1, 0, 1};
    SharedSprite m_allySign;
    SharedSprite m_enemySign;

    SharedPlayer m_player;
    bool m_displayMessage = true;
    int m_fade = kNone;
};

}  // namespace Orv
