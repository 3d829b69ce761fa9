/*
 * Holds the values that travel with a UI event or a window's set-up: plain values in order, values
 * named by a key, and one tag. They sit behind m_bag, which is why const methods can change them.
 * Builder methods return a KelParams, so calls can be chained. Where IsEmpty holds, AddByID, Set,
 * Merge and MergeID change nothing.
 */
#include "game/ui_framework/core/kel_params.h"

#include "engine/canvas/sprite.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_framework/tools/kel_format.h"

namespace Orv {

KelParams::KelParams(const ValueList& values) : KelParams() {
    for (const Value& value : values) Append(value);
}

KelParams KelParams::Empty() {
    KelParams bag;
    bag.m_bag->isEmpty = true;
    return bag;
}

// A bag given as a value is poured in, not nested: its named and plain values are taken and its
// tag is left behind. A null adds nothing, so 5, null and a bag holding 7 give 5, 7.
void KelParams::Append(const Value& value) const {
    if (const KelParams* other = value.Find<KelParams>()) {
        MergeNamed(*other).AppendValuesOf(*other);
    } else if (!value.IsNull()) {
        m_bag->values.push_back(value);
    }
}

void KelParams::AppendValuesOf(const KelParams& other) const {
    // A copy, since the other bag may be this one.
    std::ranges::copy(ValueList(other.GetParam()), std::back_inserter(m_bag->values));
}

KelParams KelParams::AddByID(const Value& key, const Value& value) const {
    if (!IsEmpty()) m_bag->named.Set(key, value);
    return *this;
}

KelParams KelParams::ID(const Value& tag) const {
    m_bag->tag = tag;
    return *this;
}

KelParams KelParams::Set(const Value& value) const {
    if (IsEmpty()) return *this;
    // Values of the new one's type make way first: 3, "a", 8 set to 5 becomes "a", 5.
    std::erase_if(m_bag->values, [&](const Value& old) { return old.Type() == value.Type(); });
    return Add(value);
}

// Plain values are appended, duplicates included, while the tag gives way to the other bag's, even
// if that one was never set.
KelParams KelParams::Merge(const KelParams& other) const {
    if (!IsEmpty()) MergeID(other).MergeNamed(other).AppendValuesOf(other);
    return *this;
}

KelParams KelParams::MergeNamed(const KelParams& other) const {
    for (const auto& [key, value] : other.NamedParam()) AddByID(key, value);
    return *this;
}

KelParams KelParams::MergeID(const KelParams& other) const {
    return IsEmpty() ? *this : ID(other.m_bag->tag);
}

Value KelParams::GetAt(int index) const {
    // An index outside the list, negative ones included, gives a null Value.
    return index >= 0 && index < Count() ? GetParam()[index] : Value();
}

std::shared_ptr<Sprite> KelParams::Sprite() const {
    // Qualified, because inside the class plain Sprite means this method.
    return Get<std::shared_ptr<Engine::Sprite>>();
}

bool KelParams::Contains(const Value& value) const {
    return std::ranges::find(GetParam(), value) != GetParam().end();
}

void KelParams::WarnOfNamed(const Value& key, const std::type_info& wanted) const {
    constexpr auto kSource = KelDebug::Source::Params;
    // An absent key and a stored null both count as missing.
    if (const Value value = m_bag->named.ValueOr(key, {}); value.IsNull()) {
        KelDebug::Warning(kSource, "missing parameter of type {0} with ID '{1}'", TypeName(wanted), key);
    } else {
        KelDebug::Warning(kSource, "named parameter type mismatch: {0} {1} (should be {2})", TypeName(wanted), key,
                          TypeName(value.Type()));
    }
}

void KelParams::ReportTag(const std::type_info& wanted) const {
    KelDebug::Error(KelDebug::Source::Params, "ID type mismatch: {0} (should be {1})", TypeName(wanted),
                    TypeName(m_bag->tag.Type()));
}

std::vector<const std::type_info*> KelParams::GetTypes() const {
    std::vector<const std::type_info*> types;
    for (const Value& value : GetParam()) {
        // Compared by value, since one type may have several type_info objects. Types keep the
        // order of their first appearance.
        if (std::ranges::none_of(types, [&](const auto* type) { return *type == value.Type(); })) types.push_back(&value.Type());
    }
    return types;
}

// The index counts distinct types, not values: for 1, "a", 2, index 1 is the string's type and
// index 2 gives null.
const std::type_info* KelParams::GetTypeAt(int index) const {
    const auto types = GetTypes();
    return index >= 0 && index < std::ssize(types) ? types[index] : nullptr;
}

std::string KelParams::ToString() const {
    return fmt::format("Param: {{id='{}'; {}}}", HasID() ? m_bag->tag.ToString() : "",
                       IsEmpty() ? "param is NULL" : KelTools::ToStringF(GetParam()));
}

}  // namespace Orv
