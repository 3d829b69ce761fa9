#pragma once

#include "game/contracts/game_data/buff_data.h"

namespace Testing {

/// One attribute of a made-up buff.
struct BuffAttribute {
    Orv::Setting name;
    Orv::Clamper value;
    int level = 0;
};

/// A buff's record as the server would send it.
inline Orv::BuffData BuffRecord(int id, Orv::ImpactType type = Orv::ImpactType::Permanent,
                                std::vector<BuffAttribute> attributes = {}) {
    std::string settings;
    for (const auto& [name, value, level] : attributes) {
        settings +=
            fmt::format(R"({}{{"setting": {}, "level": {}, "value": {{"min": {}, "current": {}, "max": {}}}}})",
                        settings.empty() ? "" : ",", static_cast<int>(name), level, value.Min(), value.Current(), value.Max());
    }
    return Orv::BuffData(
        *Orv::Json::Parse(fmt::format(R"({{"id": {}, "impactType": "{}", "settings": [{}]}})", id, type, settings)));
}

}  // namespace Testing
