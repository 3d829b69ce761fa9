#pragma once

#include "game/ui_framework/core/kel_controller.h"

namespace Orv {

/// Keeps the markers that are not in use, switched off. They belong to the controller that they are made under.
template <class Marker>
class MarkerPool {
public:
    MarkerPool() = default;
    MarkerPool(KelItem kind, KelController& owner, SceneObject& parent, int count)
        : m_kind(kind), m_owner(owner), m_parent(parent) {
        for (int i = 0; i < count; ++i) Release(Create());
    }

    Marker& Take() {
        if (m_free.empty()) return Create();
        Marker& marker = *m_free.back();
        m_free.pop_back();
        marker.Owner().SetActive(true);
        return marker;
    }

    void Release(Marker& marker) {
        marker.Owner().SetActive(false);
        m_free.emplace_back(marker);
    }

private:
    Marker& Create() { return dynamic_cast<Marker&>(m_owner->AddChild(m_kind, m_parent)); }

    KelItem m_kind = KelItem::None;
    Handle<KelController> m_owner;
    Handle<SceneObject> m_parent;
    std::vector<Handle<Marker>> m_free;
};

}  // namespace Orv
