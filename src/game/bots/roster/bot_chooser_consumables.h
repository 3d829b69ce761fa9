#pragma once

#include <memory>
#include <span>

#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "game/contracts/game_data/kinds.h"
#include "game/foundation/prelude.h"

namespace Orv {

struct ServerOptions;

class IConsumableBattle;
class IConsumableEntity;
class ILocalization;
class IMainData;

/// Stocks of their own, made from the catalogue's entries.
using BotConsumables = std::vector<std::shared_ptr<IConsumableBattle>>;
/// How many of each kind are wanted.
using TypeCounts = OrderedMap<EntityType, int>;

/// The server's weights of the consumables that bots take.
class WeightsOfChoiceConsumables {
public:
    WeightsOfChoiceConsumables(OrderedMap<int, int> weights, IMainData& mainData);

    int GetFor(int id) const { return std::max(m_weights.ValueOr(id, 0), 0); }
    /// Of all weighted consumables of a kind.
    int Sum(EntityType type) const;
    /// Draws up to `count` different ids; one without weight is never drawn.
    std::vector<int> Draw(std::vector<int> ids, int count) const;

private:
    OrderedMap<int, int> m_weights;
    OrderedMap<int, EntityType> m_slotTypes;
};

/// Picks what a bot carries.
class IBotChooserConsumables : public virtual Object {
public:
    virtual BotConsumables Choose(int unitId, const TypeCounts& typeCount) = 0;
};

/// Ammunition by the server's weights, followed by what the subclass picks of each other kind.
class BotChooserConsumables : public IBotChooserConsumables {
public:
    void Inject(Container& services) override;
    BotConsumables Choose(int unitId, const TypeCounts& typeCount) override;

protected:
    virtual std::vector<int> ChooseIds(EntityType type, int count, int unitId) = 0;
    /// The catalogue's entries of a kind that are not hidden and fit the unit.
    std::vector<IConsumableEntity*> Candidates(EntityType type, int unitId) const;
    BotConsumables ChooseShells(int count) const;
    /// The catalogue's first shell, when it has one.
    BotConsumables AnyShell(std::span<const int> allShells) const;
    BotConsumables Stock(std::span<const int> ids) const;

    IMainData* m_mainData = nullptr;
    std::optional<WeightsOfChoiceConsumables> m_weights;
    const ServerOptions* m_serverOptions = nullptr;
};

/// The usual choice: by the server's weights.
class BotChooserConsumablesByWeights final : public BotChooserConsumables {
    std::vector<int> ChooseIds(EntityType type, int count, int unitId) override;
};

/// A walk through the catalogue from a random place.
class BotChooserConsumablesRandom final : public BotChooserConsumables {
public:
    void Inject(Container& services) override;

private:
    std::vector<int> ChooseIds(EntityType type, int count, int unitId) override;

    ILocalization* m_localization = nullptr;
};

/// Ammunition alone, whatever is asked for.
class BotChooserConsumablesTutor final : public BotChooserConsumables {
public:
    BotConsumables Choose(int, const TypeCounts&) override { return ChooseShells(1); }

private:
    std::vector<int> ChooseIds(EntityType, int, int) override { return {}; }
};

/// For trying consumables out: gives every bot the first seven of a list.
class BotChooserConsumablesTest final : public IBotChooserConsumables {
public:
    explicit BotChooserConsumablesTest(std::vector<int> ids);

    void Inject(Container& services) override;
    BotConsumables Choose(int unitId, const TypeCounts& typeCount) override;

private:
    std::vector<int> m_ids;
    IMainData* m_mainData = nullptr;
};

}  // namespace Orv
