/*
 * Gives rows their measuring, placing, reparenting and removal, all through the owner object and
 * one rectangle that must be found before a row is measured or placed.
 */
#include "game/hud/legacy/item_row.h"

#include "engine/assets/fields.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene_object.h"

namespace Orv::UI {

void ItemUI::Describe(Fields& fields) {
    fields.Optional("rectTransform", m_rectTransform);
}

void ItemUI::OnCreated() {
    // A rectangle assigned through the fields wins; the owner's own component is looked up only
    // when none was.
    if (!m_rectTransform) m_rectTransform = Owner().GetComponent<RectTransform>();
}

RectTransform& ItemUI::Rect() const {
    return *m_rectTransform;
}

float ItemUI::Height() const {
    return m_rectTransform->Size().y;
}

float ItemUI::Width() const {
    return m_rectTransform->Size().x;
}

void ItemUI::PlaceAt(Vec2 position) const {
    m_rectTransform->SetAnchoredPosition(position);
}

void ItemRow::DesrtoySelf() {
    Owner().Destroy();
}

void ItemRow::SetParent(SceneObject& parent, bool worldPositionStays) {
    Owner().SetParent(&parent, worldPositionStays ? Keep::WorldPose : Keep::LocalPose);
}

}  // namespace Orv::UI
