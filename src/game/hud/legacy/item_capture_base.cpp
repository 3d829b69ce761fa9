/*
 * Drives an image's fill amount from a number passed through as given, with no clamping here.
 */
#include "game/hud/legacy/item_capture_base.h"

#include "engine/assets/fields.h"
#include "engine/canvas/image.h"

namespace Orv::UI {

void ItemCaptureBase::Describe(Fields& fields) {
    ItemUI::Describe(fields);
    fields.Required("image", m_image);
}

void ItemCaptureBase::Fill(float amount) {
    m_image->SetFillAmount(amount);
}

}  // namespace Orv::UI
