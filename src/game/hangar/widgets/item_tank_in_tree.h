#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Orv {

class IScreenTools;
class IUIUnit;
}  // namespace Orv

namespace Orv {

/// A unit's card in a tree of units: name, level, portrait, class and price.
class ItemTankInTree final : public Component {
public:
    static constexpr float kLockedAlpha = 0.35f;  ///< 0 to 1.

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Init(const IUIUnit& unit);
    void Refresh();
    void Select(bool on);

private:
    Handle<Text> m_vehicleName;
    Handle<Text> m_vehicleCost;
    Handle<Text> m_vehicleLevel;
    Handle<Text> m_comingSoon;
    Handle<Image> m_portrait;
    Handle<Image> m_costType;
    Handle<Image> m_classType;
    Handle<Image> m_selectedBorder;
    Handle<Image> m_back;
    Color m_lockedColor;
    Color m_unlockedColor;
    const IUIUnit* m_vehicle = nullptr;
    Handle<CanvasGroup> m_canvasGroup;
    const IScreenTools* m_tools = nullptr;
};

}  // namespace Orv
