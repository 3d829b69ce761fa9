#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/core/bytes.h"
#include "engine/core/value.h"
#include "game/foundation/events/event_id.h"
#include "game/foundation/prelude.h"

namespace Orv {

struct WireLayout;

/// What an event of the dispatcher carries. The classes are named by their fields: Integer, Boolean, Double, Vector, String,
/// Untyped. A class of fixed fields gives them in the order of its constructor as `Fields()`, which `FromPayload` and
/// `ToPayload` read and write by name.
class EventInfo {
public:
    virtual ~EventInfo() = default;

    /// A payload of the class that the id calls for. An id that has none is logged and gives null.
    /// Throws `MalformedBytes` when the bytes do not hold one; bytes left over are allowed.
    static std::unique_ptr<EventInfo> CommonDeserialize(EventId id, ByteSpan bytes);

    Bytes Serialize() const;
    void Deserialize(ByteSpan bytes);
    std::string ToString() const;

    /// Ends the delivery after the running handler.
    void CancelForNextPriority() const { m_cancelled = true; }
    bool Cancelled() const { return m_cancelled; }

    /// Throws when the payload is of another class.
    template <class Payload>
    const Payload& As() const {
        return dynamic_cast<const Payload&>(*this);
    }

private:
    virtual WireLayout Layout() = 0;

    mutable bool m_cancelled = false;
};

/// No data.
struct EventInfo_SimpleEvent final : EventInfo {
    WireLayout Layout() override;
};

/// An integer.
struct EventInfo_I final : EventInfo {
    explicit EventInfo_I(int int1 = 0) : int1(int1) {}
    WireLayout Layout() override;
    auto Fields() { return std::tie(int1); }

    int int1;
};

/// Two integers.
struct EventInfo_II final : EventInfo {
    explicit EventInfo_II(int int1 = 0, int int2 = 0) : int1(int1), int2(int2) {}
    WireLayout Layout() override;
    auto Fields() { return std::tie(int1, int2); }

    int int1, int2;
};

/// Three integers.
struct EventInfo_III final : EventInfo {
    explicit EventInfo_III(int int1 = 0, int int2 = 0, int int3 = 0) : int1(int1), int2(int2), int3(int3) {}
    WireLayout Layout() override;
    auto Fields() { return std::tie(int1, int2, int3); }

    int int1, int2, int3;
};

/// Four integers.
struct EventInfo_IIII final : EventInfo {
    explicit EventInfo_IIII(int int1 = 0, int int2 = 0, int int3 = 0, int int4 = 0)
        : int1(int1), int2(int2), int3(int3), int4(int4) {}
    WireLayout Layout() override;
    auto Fields() { return std::tie(int1, int2, int3, int4); }

    int int1, int2, int3, int4;
};

/// A flag.
struct EventInfo_B final : EventInfo {
    explicit EventInfo_B(bool bool1 = false) : bool1(bool1) {}
    WireLayout Layout() override;
    auto Fields() { return std::tie(bool1); }

    bool bool1;
};

/// Two flags.
struct EventInfo_BB final : EventInfo {
    explicit EventInfo_BB(bool bool1 = false, bool bool2 = false) : bool1(bool1), bool2(bool2) {}
    WireLayout Layout() override;
    auto Fields() { return std::tie(bool1, bool2); }

    bool bool1, bool2;
};

/// Two flags and an integer.
struct EventInfo_BBI final : EventInfo {
    explicit EventInfo_BBI(bool bool1 = false, bool bool2 = false, int int1 = 0) : bool1(bool1), bool2(bool2), int1(int1) {}
    WireLayout Layout() override;
    auto Fields() { return std::tie(bool1, bool2, int1); }

    bool bool1, bool2;
    int int1;
};

/// An integer and a flag.
struct EventInfo_IB final : EventInfo {
    explicit EventInfo_IB(int int1 = 0, bool bool1 = false) : int1(int1), bool1(bool1) {}
    WireLayout Layout() override;
    auto Fields() { return std::tie(int1, bool1); }

    int int1;
    bool bool1;
};

/// Two integers and a flag.
struct EventInfo_IIB final : EventInfo {
    explicit EventInfo_IIB(int int1 = 0, int int2 = 0, bool bool1 = false) : int1(int1), int2(int2), bool1(bool1) {}
    WireLayout Layout() override;
    auto Fields() { return std::tie(int1, int2, bool1); }

    int int1, int2;
    bool bool1;
};

/// Two integers and a double.
struct EventInfo_IID final : EventInfo {
    explicit EventInfo_IID(int int1 = 0, int int2 = 0, double dbl1 = 0) : int1(int1), int2(int2), dbl1(dbl1) {}
    WireLayout Layout() override;
    auto Fields() { return std::tie(int1, int2, dbl1); }

    int int1, int2;
    double dbl1;  ///< In the event's own unit.
};

/// A flag and four integers.
struct EventInfo_BIIII final : EventInfo {
    explicit EventInfo_BIIII(bool bool1 = false, int int1 = 0, int int2 = 0, int int3 = 0, int int4 = 0)
        : bool1(bool1), int1(int1), int2(int2), int3(int3), int4(int4) {}
    WireLayout Layout() override;
    auto Fields() { return std::tie(bool1, int1, int2, int3, int4); }

    bool bool1;
    int int1, int2, int3, int4;
};

/// An integer and a vector.
struct EventInfo_IV final : EventInfo {
    explicit EventInfo_IV(int int1 = 0, Vec3 vector = {}) : int1(int1), vector(vector) {}
    WireLayout Layout() override;
    auto Fields() { return std::tie(int1, vector); }

    int int1;
    Vec3 vector;
};

/// Two integers and a vector.
struct EventInfo_IIV final : EventInfo {
    explicit EventInfo_IIV(int int1 = 0, int int2 = 0, Vec3 vector = {}) : int1(int1), int2(int2), vector(vector) {}
    WireLayout Layout() override;
    auto Fields() { return std::tie(int1, int2, vector); }

    int int1, int2;
    Vec3 vector;
};

/// Three integers and a vector.
struct EventInfo_IIIV final : EventInfo {
    explicit EventInfo_IIIV(int int1 = 0, int int2 = 0, int int3 = 0, Vec3 vector = {})
        : int1(int1), int2(int2), int3(int3), vector(vector) {}
    WireLayout Layout() override;
    auto Fields() { return std::tie(int1, int2, int3, vector); }

    int int1, int2, int3;
    Vec3 vector;
};

/// Four integers and a vector.
struct EventInfo_IIIIV final : EventInfo {
    explicit EventInfo_IIIIV(int int1 = 0, int int2 = 0, int int3 = 0, int int4 = 0, Vec3 vector = {})
        : int1(int1), int2(int2), int3(int3), int4(int4), vector(vector) {}
    WireLayout Layout() override;
    auto Fields() { return std::tie(int1, int2, int3, int4, vector); }

    int int1, int2, int3, int4;
    Vec3 vector;
};

/// A text.
struct EventInfo_S final : EventInfo {
    explicit EventInfo_S(std::string str1 = {}) : str1(std::move(str1)) {}
    WireLayout Layout() override;
    auto Fields() { return std::tie(str1); }

    std::string str1;
};

/// Any values that the room service can carry, in an order that the sender defines.
struct EventInfo_U final : EventInfo {
    explicit EventInfo_U(ValueList objects = {}) : objects(std::move(objects)) {}
    EventInfo_U(std::initializer_list<Value> objects) : objects(objects) {}
    WireLayout Layout() override;

    /// Throws beyond the end.
    const Value& operator[](std::size_t index) const { return objects.at(index); }
    int Length() const { return static_cast<int>(objects.size()); }

    ValueList objects;
};

}  // namespace Orv
