/*
 * Turns JSON values into typed ones and reports failures with their place. Field::Read in the
 * header picks a ReadField overload, a Describe method or FromJson for the target type; lists and
 * described objects lead back to it through Item and Member. Fields records which members a
 * Describe asked for, so that RejectUnknown, called after it, can refuse the rest. Reading may
 * fail halfway, which leaves the target partly changed.
 */
#include "engine/assets/fields.h"

#include "engine/assets/resources.h"

namespace Engine {
namespace {

template <class Vector>
void ReadVector(const Field& field, Vector& target) {
    // One number fills every axis: 3 becomes (3, 3, 3) for a Vec3. Otherwise the list must have
    // exactly as many numbers as there are axes.
    if (field.Raw().IsNumber()) {
        target = Vector(field.Raw().AsFloat());
        return;
    }
    const auto numbers = field.As<std::array<float, Vector::length()>>();
    for (int axis = 0; axis < Vector::length(); ++axis) target[axis] = numbers[axis];
}

}  // namespace

Field Field::Member(std::string_view key) const {
    Field member(m_json[key], m_scope);
    member.m_parent = this;
    member.m_key = key;
    return member;
}

Field Field::Item(std::size_t index) const {
    if (index >= m_json.Items().size()) Fail(fmt::format("expected a list of at least {}", index + 1));
    Field item(m_json.Items()[index], m_scope);
    item.m_parent = this;
    item.m_index = index;
    return item;
}

std::string Field::Path() const {
    // Built by walking up the parents when a text is needed, so reading itself formats nothing. A
    // root placed at "a.json" gives, for example, "a.json > items[2] > size"; the parents must
    // still be alive.
    if (!m_parent) return m_scope.place();
    return m_index ? fmt::format("{}[{}]", m_parent->Path(), *m_index) : fmt::format("{} > {}", m_parent->Path(), m_key);
}

void Field::Fail(std::string_view reason) const {
    throw DataError(fmt::format("{}: {}", Path(), reason));
}

void Field::Expect(bool holds, std::string_view what) const {
    // At most 60 characters of the offending value go into the message.
    if (!holds) Fail(fmt::format("expected {}, not {:.60}", what, m_json.Dump()));
}

Object& Field::FollowReference(FieldScope::Filter accepts, const std::type_info& type) const {
    // Without a resolver in the scope every reference is refused here, before the empty function
    // could be called.
    Expect(m_json.IsString() && m_scope.resolve, "a path to an object");
    Object* target = m_scope.resolve(m_json.AsString(), accepts);
    if (!target) Fail(fmt::format("there is no {} at \"{}\"", TypeName(type), m_json.AsString()));
    return *target;
}

std::shared_ptr<Asset> Field::LoadAsset(ClassRegistry::Maker fallback) const {
    // A text is a path below the resource folder and goes through the shared cache; any other
    // value is read as a new asset of its own.
    if (!m_json.IsString()) return m_scope.resources.ReadInPlace(*this, fallback);
    auto asset = m_scope.resources.LoadFile(Resources::kFolder + m_json.AsString(), fallback);
    if (!asset) Fail(fmt::format("there is no resource \"{}\"", m_json.AsString()));
    return asset;
}

int Field::ReadEnum(const EnumInfo& info) const {
    if (m_json.IsInt()) return m_json.AsInt();
    const auto number = info.Parse(m_json.AsString(), true);
    Expect(number.has_value(), "an enumerator's name");
    return *number;
}

// One flag per member, matched by position, so the object must not change while it is being read.
Fields::Fields(const Field& object) : m_object(object), m_taken(object.Raw().Members().size()) {
    object.Expect(object.Raw().IsObject(), "an object");
}

bool Fields::Take(std::string_view name) {
    std::size_t index = 0;
    for (const auto& [key, value] : m_object.Raw().Members()) {
        if (key == name) {
            // A null member is marked too: it counts as absent for the caller, yet RejectUnknown
            // accepts it.
            m_taken[index] = true;
            return !value.IsNull();
        }
        ++index;
    }
    return false;
}

const Field& Fields::Whole() {
    m_taken.assign(m_taken.size(), true);
    return m_object;
}

void Fields::RejectUnknown() const {
    std::size_t index = 0;
    for (const auto& [key, value] : m_object.Raw().Members()) {
        if (!m_taken[index++]) Fail(fmt::format("unknown field \"{}\"", key));
    }
}

void Fields::FailMissing(std::string_view name) const {
    Fail(fmt::format("the field \"{}\" is missing", name));
}

void ReadField(const Field& field, bool& target) {
    field.Expect(field.Raw().IsBool(), "true or false");
    target = field.Raw().AsBool();
}

void ReadField(const Field& field, int& target) {
    field.Expect(field.Raw().IsInt(), "a whole number");
    target = field.Raw().AsInt();
}

void ReadField(const Field& field, std::int64_t& target) {
    field.Expect(field.Raw().IsInt(), "a whole number");
    target = field.Raw().AsInt64();
}

void ReadField(const Field& field, double& target) {
    field.Expect(field.Raw().IsNumber(), "a number");
    target = field.Raw().AsDouble();
}

// Goes through the double overload, which holds the check for a number.
void ReadField(const Field& field, float& target) {
    target = static_cast<float>(field.As<double>());
}

void ReadField(const Field& field, Decimal& target) {
    // Parsed from the number's text form instead of a double.
    const auto number = field.Raw().IsNumber() ? Decimal::Parse(field.Raw().Dump()) : std::nullopt;
    field.Expect(number.has_value(), "an amount");
    target = *number;
}

void ReadField(const Field& field, std::string& target) {
    field.Expect(field.Raw().IsString(), "a text");
    target = field.Raw().AsString();
}

void ReadField(const Field& field, Vec2& target) {
    ReadVector(field, target);
}

void ReadField(const Field& field, Vec3& target) {
    ReadVector(field, target);
}

void ReadField(const Field& field, Vec4& target) {
    ReadVector(field, target);
}

void ReadField(const Field& field, Quat& target) {
    target = Euler(field.As<Vec3>());
}

void ReadField(const Field& field, Color& target) {
    const auto& items = field.Raw().Items();
    if (items.size() == 2) {
        // The colour is read first because it sets all channels, and the alpha then replaces its
        // own: ["#FF0000", 0.5] is half-transparent red. The first item may itself be a list.
        field.Item(0).Read(target);
        field.Item(1).Read(target.a);
    } else if (field.Raw().IsArray()) {
        // Three numbers get an alpha of 1; every other length but four fails in the Vec4 read.
        const Vec4 channels = items.size() == 3 ? Vec4(field.As<Vec3>(), 1) : field.As<Vec4>();
        target = Color{channels.x, channels.y, channels.z, channels.w};
    } else {
        const auto color = Color::Parse(field.Raw().AsString());
        field.Expect(color.has_value(), "a colour");
        target = *color;
    }
}

void ReadField(const Field& field, Json& target) {
    target = field.Raw();
}

}  // namespace Engine
