#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class Scrollbar;
}

namespace Orv {

/// The end of a list that an arrow stands at.
ENUM(ArrowSides, Left, Right, Top, Bottom);

/// An arrow that nudges towards the rest of a list. Its picture is the first child of its first child.
class ItemScrollArrow final : public BKController {
public:
    void Describe(Fields& fields) override;
    /// Shows it unless the list is at the other end than that of its "index".
    void SetActive();

private:
    void Init() override;

    ArrowSides m_side = ArrowSides::Left;
    Handle<Scrollbar> m_scrollbar;
    int m_index = 0;      ///< The scrollbar's value, 0 or 1, at which it still shows.
    float m_indent = 20;  ///< How far it nudges.
};

/// Keeps two arrows in step with the scrollbar on its object.
class ScrollSetArrows final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    std::array<Handle<ItemScrollArrow>, 2> m_arrows;
    Subscriptions m_scrolling;
};

}  // namespace Orv
