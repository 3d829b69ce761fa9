#pragma once

#include "game/contracts/game_data/clamper.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Orv {

/// What a strip sets each of its tabs up with; a tab keeps what its set-up leaves out.
struct TabSetup {
    std::optional<int> index;
    std::optional<std::string> text;  ///< A key of the texts.
    std::shared_ptr<Engine::Sprite> icon;
    std::optional<Vec2> size;  ///< Canvas units.
    SharedClamper sizes;       ///< The strip's widths; without them the tab keeps its own.
};

/// What a rating's tab is set with.
struct TabRatingSetup {
    int index = 0;
    int place = 0;  ///< -1 for none.
    int change = 0;
};

/// One tab of a strip, set up with a `TabSetup`. Its text shows beside its icon while it is
/// selected.
class ItemTab final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Resize(bool selected);
    void Move(float x);

private:
    void OnSetup(const KelParams& param) override;
    void PlaceIconAndText();
    void Replace(int& running, int tween);

    float m_offset = 20;   ///< Canvas units; the margin on each side.
    float m_spacing = 10;  ///< Between icon and text.
    bool m_onlyCenteredText = false;
    SharedClamper m_sizes;
    int m_tweenMove = kNone;
    int m_tweenSize = kNone;
};

/// A tab that also shows the player's place in its rating. `Set` takes [index, place or -1, change].
class ItemTabRating final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Set(const KelParams& param) override;

private:
    void OnSetup(const KelParams& param) override;

    Color m_placeLose = Color::White();
    std::optional<Color> m_placeGain;  ///< The change's own colour.
};

}  // namespace Orv
