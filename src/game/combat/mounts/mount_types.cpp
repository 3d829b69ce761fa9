#include "game/combat/mounts/mount_types.h"

#include "engine/assets/fields.h"
#include "engine/assets/resources.h"

namespace Orv {
namespace {

/// A link's or an item's "type" as the template writes it, with the resources that read the template.
struct WrittenMountType {
    Json raw;
    Resources* resources = nullptr;
};

void ReadField(const Field& field, WrittenMountType& target) {
    target = {field.Raw(), &field.GetResources()};
}

}  // namespace

void MountTypes::MountType::Describe(Fields& fields) {
    fields.Required("typeName", typeName);
    fields.Required("id", id);
}

const MountTypes& MountTypes::From(Resources& resources) {
    return *resources.Load<MountTypes>("MountTypes");
}

// For callers that are handed no resources, such as a template's fields as they are read.
const MountTypes& MountTypes::Instance() {
    // For callers that are handed no resources, such as a template's fields as they are read.
    return From(Resources::Current());
}

void MountTypes::Describe(Fields& fields) {
    fields.Required("mountTypes", m_mountTypes);
}

MountTypes::MountType MountTypes::GetType(int id) const {
    const int index = GetArrayIndex(id);
    return index < 0 ? MountType() : m_mountTypes[index];
}

MountTypes::MountType MountTypes::GetType(std::string_view typeName) const {
    const auto type = std::ranges::find(m_mountTypes, typeName, &MountType::typeName);
    return type == m_mountTypes.end() ? MountType() : *type;
}

std::vector<std::string> MountTypes::GetTypesName() const {
    std::vector<std::string> names;
    names.reserve(m_mountTypes.size());
    for (const MountType& type : m_mountTypes) names.push_back(type.typeName);
    return names;
}

int MountTypes::GetArrayIndex(int typeID) const {
    const auto type = std::ranges::find(m_mountTypes, typeID, &MountType::id);
    return type == m_mountTypes.end() ? -1 : static_cast<int>(type - m_mountTypes.begin());
}

void DescribeMountType(Fields& fields, int& typeID) {
    WrittenMountType type;
    if (!fields.Optional("type", type)) return;
    typeID = type.raw.IsInt() ? type.raw.AsInt() : MountTypes::From(*type.resources).GetType(type.raw.AsString()).id;
    if (typeID == 0 && !type.raw.IsInt()) fields.Fail("there is no mount type " + type.raw.Dump());
}

}  // namespace Orv
