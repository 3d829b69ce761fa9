#pragma once

#include <deque>

#include "game/hangar/view/model_load_handle.h"

namespace Orv {

/// Loads display models, and keeps those that were released last, hidden, for their next request.
class ModelsLoaderWithCache final : public virtual Object {
public:
    explicit ModelsLoaderWithCache(std::size_t cacheSize) : m_cacheSize(cacheSize) {}

    /// Throws for a model that the catalogue does not have.
    SharedModel LoadAsync(ModelType type, int id);
    void ClearCache();

private:
    /// Null when it is not there.
    SharedModel TakeFromCache(ModelType type, int id);
    void PutInCache(SharedModel model);

    std::size_t m_cacheSize;
    std::deque<SharedModel> m_cache;  ///< The one released longest ago comes first.
};

}  // namespace Orv
