/*
 * Turns event payloads into bytes, back again, and into short texts. Each payload class answers
 * `Layout()` with a byte order and pointers to its own fields, and `Serialize`, `Deserialize` and
 * `ToString` all walk that one list. A change to a layout therefore changes writing and reading
 * together, and peers with the old layout would misread the bytes. `CommonDeserialize` first picks
 * the class from the event id, since the payload bytes do not name it. A payload with a list of
 * values also needs the dispatcher's transport, which does the encoding.
 */
#include "game/foundation/events/event_info.h"

#include <variant>

#include "engine/core/text.h"
#include "game/foundation/events/dispatcher.h"

namespace Orv {

/// A flag that travels as a 32-bit integer and not as one byte.
struct WideFlag {
    bool* flag;
};

/// A payload's fields in the order in which they travel. Peers rely on the mixed byte orders.
struct WireLayout {
    ByteOrder order = ByteOrder::little;  ///< Of the integers; a double is always little-endian.
    // The pointers lead into the payload that made the layout, so a layout must not outlive that
    // payload.
    std::vector<std::variant<int*, bool*, WideFlag, double*, Vec3*, std::string*, ValueList*>> fields;
};

WireLayout EventInfo_SimpleEvent::Layout() {
    return {};
}
WireLayout EventInfo_I::Layout() {
    return {ByteOrder::little, {&int1}};
}
WireLayout EventInfo_II::Layout() {
    return {ByteOrder::big, {&int1, &int2}};
}
WireLayout EventInfo_III::Layout() {
    return {ByteOrder::big, {&int1, &int2, &int3}};
}
WireLayout EventInfo_IIII::Layout() {
    return {ByteOrder::big, {&int1, &int2, &int3, &int4}};
}
WireLayout EventInfo_B::Layout() {
    return {ByteOrder::little, {&bool1}};
}
WireLayout EventInfo_BB::Layout() {
    // Both flags are wide, so this payload takes eight bytes, whereas the plain flag of
    // `EventInfo_IIB` takes one.
    return {ByteOrder::big, {WideFlag{&bool1}, WideFlag{&bool2}}};
}
WireLayout EventInfo_BBI::Layout() {
    // The integer travels first, although the constructor and `Fields()` start with the flags.
    return {ByteOrder::big, {&int1, &bool1, &bool2}};
}
WireLayout EventInfo_IB::Layout() {
    return {ByteOrder::big, {&int1, WideFlag{&bool1}}};
}
WireLayout EventInfo_IIB::Layout() {
    return {ByteOrder::big, {&int1, &int2, &bool1}};
}
WireLayout EventInfo_IID::Layout() {
    return {ByteOrder::big, {&int1, &int2, &dbl1}};
}
WireLayout EventInfo_BIIII::Layout() {
    return {ByteOrder::little, {WideFlag{&bool1}, &int1, &int2, &int3, &int4}};
}
WireLayout EventInfo_IV::Layout() {
    return {ByteOrder::little, {&int1, &vector}};
}
WireLayout EventInfo_IIV::Layout() {
    return {ByteOrder::little, {&int1, &int2, &vector}};
}
WireLayout EventInfo_IIIV::Layout() {
    return {ByteOrder::little, {&int1, &int2, &int3, &vector}};
}
WireLayout EventInfo_IIIIV::Layout() {
    return {ByteOrder::little, {&int1, &int2, &int3, &int4, &vector}};
}
WireLayout EventInfo_S::Layout() {
    return {ByteOrder::little, {&str1}};
}
WireLayout EventInfo_U::Layout() {
    return {ByteOrder::little, {&objects}};
}

namespace {

/// Writes one field.
struct FieldWriter {
    ByteWriter writer;

    void operator()(const int* number) { writer.Write<std::int32_t>(*number); }
    void operator()(const bool* flag) { writer.Write<bool>(*flag); }
    void operator()(WideFlag wide) { writer.Write<std::int32_t>(*wide.flag); }
    void operator()(const std::string* text) { writer.WriteString(*text); }
    // `Transport()` throws when none is set, so such a payload cannot be serialized without one.
    void operator()(const ValueList* values) { writer.WriteBytes(Dispatcher::Transport().Encode(*values)); }
    void operator()(const Vec3* vector) {
        for (const float component : {vector->x, vector->y, vector->z}) writer.Write<float>(component);
    }
    void operator()(const double* number) {
        // A separate writer keeps the double little-endian even when the layout is big-endian, as
        // in `EventInfo_IID`.
        ByteWriter little;
        little.Write<double>(*number);
        writer.WriteBytes(little.Data());
    }
};

/// Reads one field.
struct FieldReader {
    ByteReader reader;

    void operator()(int* number) { *number = reader.Read<std::int32_t>(); }
    void operator()(bool* flag) { *flag = reader.Read<bool>(); }
    // Any nonzero integer counts as true, so a 2 from a peer is accepted.
    void operator()(WideFlag wide) { *wide.flag = reader.Read<std::int32_t>() != 0; }
    void operator()(std::string* text) { *text = reader.ReadString(); }
    // The braces guarantee that x, y and z are read in this order; function arguments in
    // parentheses would not.
    void operator()(Vec3* vector) { *vector = Vec3{reader.Read<float>(), reader.Read<float>(), reader.Read<float>()}; }
    void operator()(double* number) { *number = ByteReader(reader.ReadBytes(sizeof(double))).Read<double>(); }
    void operator()(ValueList* values) {
        // Takes all the bytes that are left, so a list of values has to be the last field of its
        // layout.
        const Value decoded = Dispatcher::Transport().Decode(reader.ReadBytes(reader.Remaining()));
        if (!decoded.IsNull() && !decoded.Is<ValueList>()) throw MalformedBytes("The payload is not a list of values");
        *values = decoded.Get<ValueList>();
    }
};

// Gives every payload class a maker of the same function type, which the table of ranges needs.
template <class Payload>
std::unique_ptr<EventInfo> Make() {
    return std::make_unique<Payload>();
}

/// The payload class of the ids below a limit.
struct IdRange {
    int limit;
    std::unique_ptr<EventInfo> (*make)();
};

// Limits must ascend, because the lookup is a binary search.
constexpr IdRange kIdRanges[] = {
    {10, Make<EventInfo_I>},     {100, Make<EventInfo_SimpleEvent>}, {200, Make<EventInfo_I>},      {300, Make<EventInfo_II>},
    {400, Make<EventInfo_IIV>},  {500, Make<EventInfo_IV>},          {600, Make<EventInfo_III>},    {700, Make<EventInfo_IIIV>},
    {800, Make<EventInfo_S>},    {900, Make<EventInfo_IIII>},        {1000, Make<EventInfo_B>},     {1100, Make<EventInfo_IID>},
    {1300, Make<EventInfo_IB>},  {1400, Make<EventInfo_IIIIV>},      {1500, Make<EventInfo_BIIII>}, {1700, Make<EventInfo_U>},
    {1800, Make<EventInfo_IIB>},
};

}  // namespace

std::unique_ptr<EventInfo> EventInfo::CommonDeserialize(EventId id, ByteSpan bytes) {
    // Finds the first limit above the id: 99 gives `EventInfo_SimpleEvent`, 100 gives
    // `EventInfo_I`, and 1800 or more finds nothing.
    const auto* range = std::ranges::upper_bound(kIdRanges, static_cast<int>(id), {}, &IdRange::limit);
    if (range == std::end(kIdRanges)) {
        Log::Error("Dispatcher: unknown event id ({0})", static_cast<int>(id));
        return nullptr;
    }
    std::unique_ptr<EventInfo> info = range->make();
    info->Deserialize(bytes);
    return info;
}

Bytes EventInfo::Serialize() const {
    // `Layout()` is not const because it hands out writable pointers; the cast is harmless here
    // since the writer only reads through them.
    const WireLayout layout = const_cast<EventInfo*>(this)->Layout();
    FieldWriter write{ByteWriter(layout.order)};
    for (const auto& field : layout.fields) std::visit(write, field);
    return write.writer.Take();
}

void EventInfo::Deserialize(ByteSpan bytes) {
    const WireLayout layout = Layout();
    FieldReader read{ByteReader(bytes, layout.order)};
    // Fields are overwritten one by one, so when a read throws, the earlier ones already hold new
    // values.
    for (const auto& field : layout.fields) std::visit(read, field);
}

std::string EventInfo::ToString() const {
    std::string name = TypeName(typeid(*this));
    std::vector<std::string> numbers;
    std::vector<std::string> flags;
    for (const auto& field : const_cast<EventInfo*>(this)->Layout().fields) {
        const auto* wide = std::get_if<WideFlag>(&field);
        // Plain and wide flags look the same in the text.
        if (const auto* flag = wide ? &wide->flag : std::get_if<bool*>(&field)) {
            flags.push_back(Format("bool{0} = {1}", flags.size() + 1, **flag));
        } else if (const auto* number = std::get_if<int*>(&field)) {
            numbers.push_back(Format("int{0} = {1}", numbers.size() + 1, **number));
        } else {
            // One field of another kind, such as a vector or a string, reduces the text to the
            // class name.
            return name;
        }
    }
    // Flags are numbered apart from integers and go first for classes whose name starts with B:
    // `EventInfo_BBI` lists bool1, bool2, int1, unlike its order on the wire.
    numbers.insert(name.starts_with("EventInfo_B") ? numbers.begin() : numbers.end(), flags.begin(), flags.end());
    if (numbers.empty()) return name;
    return name + ": " + Join(numbers, ", ") + (typeid(*this) == typeid(EventInfo_III) ? " " : "");
}

}  // namespace Orv
