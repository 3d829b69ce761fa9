#pragma once

#include "game/contracts/game_data/clamper.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace Orv {

class BattleDataContainer;
class IBattleController;
class IMainCamera;
class ISight;
class IUI;

/// A frame of four corners around the unit that the aim is locked on, in the crosshair's colour.
class ItemBattleTargetLock final : public BKController {
public:
    /// The screen's rectangle around a box in the world, in canvas units: its lower left corner and its size.
    struct ScreenRect {
        Vec2 min{0};
        Vec2 size{0};  ///< Canvas units.
    };
    static ScreenRect GetScreenRect(const Bounds& bounds, const Engine::Camera& camera, float canvasCoefficient);
    /// Half the smaller side, held between the corners' least and most size.
    static float CornerSizeFor(Vec2 rectSize, Clamper cornersSize);

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    void UpdateLockedTarget();
    void SetCornersSize(int size);
    void SetCornersColor(Color color);
    bool IsShown() const;

private:
    void Init() override;
    void OnStart() override;

    Handle<RectTransform> m_targetRectTransform;
    Clamper m_cornersSize{10, 40, 40};  ///< Canvas units.
    std::vector<Handle<RectTransform>> m_corners;
    std::vector<Handle<Image>> m_cornersImages;
    Handle<ISight> m_sight;
    IMainCamera* m_mainCamera = nullptr;
    IBattleController* m_battleController = nullptr;
    BattleDataContainer* m_battleDataContainer = nullptr;
    IUI* m_ui = nullptr;
};

}  // namespace Orv
