#pragma once

#include "game/hud/indicators/unit_marker.h"

namespace Orv {

/// The fuller twin of the battle's marker, which previews the marker settings. Bound to a unit, it also shrinks with distance,
/// flashes on a hit and throws the damage off as a number.
class ItemBattleTankIndicatorHangar final : public UnitMarker {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void ApplyOptions(const IOptions& options) override;
    void Refresh(bool byUpdate) override;

    void OnCameraPointChanged() { Refresh(true); }
    void OnHit(const UnitHitMessage& hit);
    void SetDataMessageChat(const std::string& text) const;

private:
    void OnSetup(const KelParams& param) override;
    void ShowUnit(const KelParams& param) override;
    void OnDistanceStep(float metres) override;
    Lines StackLines() override;
    void RecalculateWidgetsPositions() override;

    void DisplayParts();
    void SetCurrentColor(Color color);
    void Flash(float seconds);
    void ThrowNumber(int damage, int attackerId);

    std::array<std::string, 3> m_classSprites;  ///< By `UnitClass`.
    std::array<Color, 3> m_damageValueColors;   ///< The player's own damage, anyone else's, and healing.
    float m_minScale = 0.5f;                    ///< A factor: the smallest scale, at `m_maxScaleDistance`.
    float m_maxScaleDistance = 300;             ///< Metres.
    std::shared_ptr<Template> m_flyingTextPrefab;

    Vec2 m_unitTypePosition{0};  ///< Canvas units.
    Vec2 m_levelPosition{0};     ///< Canvas units.
    Color m_currentColor;
    bool m_showsDistance = false;
    bool m_isFullInfo = true;
    bool m_displayLevel = true;
    bool m_displayUnitName = true;
    bool m_displayUnitClass = true;
};

}  // namespace Orv
