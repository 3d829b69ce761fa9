#pragma once

#include "game/contracts/game_data/clamper.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

/// The part of a tab's set-up that gives the strip's widths.
struct TabSizesSetup {
    SharedClamper sizes;
};

/// What a rating's tab is set with.
struct TabRatingSetup {
    int index = 0;
    int place = 0;  ///< -1 for none.
    int change = 0;
};

/// One tab of a strip, set up with [index, text, icon, size, the strip's widths]. Its text shows beside its icon while it is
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
