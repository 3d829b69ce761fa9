/*
 * Hangs a vehicle model's decorative groups on its hull and turret, or switches them off when they
 * are not to be shown. On the first frame the groups are re-parented and `Init` adds an
 * `AdditionalItem` to each child, which then draws its own swing on its own first frame.
 */
#include "game/vehicles/additional_items.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/inject/container.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/i_options.h"

namespace Orv {
namespace {

constexpr float kFactors[] = {0.5f, 2};

}  // namespace

void AdditionalItems::Describe(Fields& fields) {
    fields.Optional("body", m_body);
    fields.Optional("turret", m_turret);
    fields.Optional("additionalBody", m_additionalBody);
    fields.Optional("additionalTurret", m_additionalTurret);
}

void AdditionalItems::Inject(Container& services) {
    m_input = services.TryGet<IInput>();
    m_options = services.TryGet<IOptions>();
}

void AdditionalItems::InitComponents() {
    m_body = Owner().Find("Body");
    m_turret = Owner().Find("Body/Turret");
    m_additionalBody = Owner().Find("AdditionalItems/Body");
    m_additionalTurret = Owner().Find("AdditionalItems/Turret");
}

void AdditionalItems::OnFirstFrame() {
    // Without an input service the platform counts as not mobile, so the items show. On mobile
    // they need the option, and a missing options service hides them.
    const bool shown = !(m_input && m_input->IsMobile()) || (m_options && m_options->AddObj());
    if (!shown) {
        for (SceneObject* group : {m_additionalBody.Get(), m_additionalTurret.Get()}) {
            if (group) group->SetActive(false);
        }
        return;
    }
    if (m_additionalBody && m_body) m_additionalBody->SetParent(m_body.Get());
    if (m_additionalTurret && m_turret) m_additionalTurret->SetParent(m_turret.Get());
    Init();
}

void AdditionalItems::Init() {
    for (SceneObject* group : {m_additionalBody.Get(), m_additionalTurret.Get()}) {
        if (!group) continue;
        for (const auto& item : group->Children()) item->AddComponent<AdditionalItem>();
    }
}

void AdditionalItem::OnFirstFrame() {
    m_startEulerAngles = Owner().LocalEulerAngles();
    constexpr float kHalfTurn = 180;
    // Brings a pitch above 180 into the negative range: 350 becomes -10, while 170 stays.
    if (m_startEulerAngles.x > kHalfTurn) m_startEulerAngles.x -= 2 * kHalfTurn;
    m_randomFactor = Random::Presentation().Range(kFactors[0], kFactors[1]);
    // With a factor from 0.5 to 2, the initial -120 ends between -60 and -240.
    m_maxAngle *= m_randomFactor;
}

}  // namespace Orv
