#pragma once

#include "engine/assets/asset.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Field;
class Resources;
}  // namespace Engine

namespace Orv {

/// The kinds of point that things can be mounted on, from the resource "MountTypes".
class MountTypes final : public Asset {
public:
    /// One kind. The id 0 stands for none.
    struct MountType {
        void Describe(Fields& fields);
        bool operator==(const MountType&) const = default;

        std::string typeName;
        int id = 0;
    };

    /// The table of these resources.
    static const MountTypes& From(Resources& resources);
    /// The table of the running world's resources.
    static const MountTypes& Instance();

    void Describe(Fields& fields) override;

    /// The first that matches; an empty one when none does.
    MountType GetType(int id) const;
    MountType GetType(std::string_view typeName) const;
    const std::vector<MountType>& GetTypes() const { return m_mountTypes; }
    std::vector<std::string> GetTypesName() const;
    /// -1 for an unknown id.
    int GetArrayIndex(int typeID) const;

private:
    std::vector<MountType> m_mountTypes;
};

/// Reads the member "type" of a link or an item: a type's name, or its id.
void DescribeMountType(Fields& fields, int& typeID);

}  // namespace Orv
