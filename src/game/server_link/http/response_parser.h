#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "game/foundation/bus/parameters.h"

namespace Orv {

class JsonPrefs;

/// Turns an answer into message parameters, by lists of paths that are set in data.
class ResponseParser final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// A value for each path: the ints, the flags, the boxed prices (null when missing), then the lists and the objects as
    /// `Json`.
    Parameters Parse(const JsonPrefs& prefs) const;

    std::vector<std::string> intFields;
    std::vector<std::string> boolFields;
    std::vector<std::string> priceFields;
    std::vector<std::string> listObjectFields;
    std::vector<std::string> dictionaryStringObjectFields;
};

}  // namespace Orv
