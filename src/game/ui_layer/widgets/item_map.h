#pragma once

#include <memory>

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class IMapEntity;

/// What a map's card is set up with.
struct MapCardSetup {
    std::shared_ptr<IMapEntity> map;
};

/// The card of a map, set up with that map.
class ItemMap final : public BKController {
public:
    const std::shared_ptr<IMapEntity>& Map() const { return m_map; }

private:
    void OnSetup(const KelParams& param) override;

    std::shared_ptr<IMapEntity> m_map;
};

}  // namespace Orv
