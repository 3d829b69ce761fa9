/*
 * Turns requests and notices into packets and back. A packet is one byte for the record's index in
 * its variant, then its fields; decoding makes a default record of that kind and fills it in
 * place. Both directions walk the same `Fields()` list, so reordering fields or a variant's
 * alternatives changes what travels, and both peers must agree on it.
 */
#include "engine/rooms/protocol.h"

#include <utility>

namespace Engine::Protocol {
namespace {

template <class T>
concept Record = requires(T record) { record.Fields(); };

/// Writes a record field by field; lists and texts are led by their length.
struct Packer {
    ByteWriter out;

    template <ByteScalar T>
    void operator()(T value) {
        out.Write<T>(value);
    }
    void operator()(const std::string& text) { out.WriteString(text); }
    // `Unpacker` reads this length as 32 bits, so `WriteString` has to lead with as many.
    void operator()(Packet& bytes) { out.WriteString(AsText(bytes)); }

    template <class T>
    void operator()(std::optional<T>& value) {
        out.Write<bool>(value.has_value());
        if (value) (*this)(*value);
    }

    template <class T>
    void operator()(std::vector<T>& items) {
        out.Write<std::uint16_t>(static_cast<std::uint16_t>(items.size()));
        for (T& item : items) (*this)(item);
    }

    void operator()(Record auto& record) {
        // The comma fold runs left to right, which keeps the order of `Fields()`; nested records
        // and lists come back through these overloads.
        std::apply([&](auto&... fields) { ((*this)(fields), ...); }, record.Fields());
    }
};

/// Reads what `Packer` wrote.
struct Unpacker {
    ByteReader in;

    template <ByteScalar T>
    void operator()(T& value) {
        value = in.Read<T>();
    }
    void operator()(std::string& text) { text = in.ReadString(); }

    void operator()(Packet& bytes) {
        const ByteSpan read = in.ReadBytes(in.Read<std::uint32_t>());
        bytes.assign(read.begin(), read.end());
    }

    template <class T>
    void operator()(std::optional<T>& value) {
        if (in.Read<bool>()) (*this)(value.emplace());
    }

    template <class T>
    void operator()(std::vector<T>& items) {
        for (int count = in.Read<std::uint16_t>(); count > 0; --count) (*this)(items.emplace_back());
    }

    void operator()(Record auto& record) {
        std::apply([&](auto&... fields) { ((*this)(fields), ...); }, record.Fields());
    }
};

template <class Message>
Packet Encode(Message& message) {
    Packer packer;
    packer(static_cast<std::uint8_t>(message.index()));
    std::visit(packer, message);
    return packer.out.Take();
}

template <class Message, std::size_t... Kinds>
Message EmptyOfKind(std::size_t kind, std::index_sequence<Kinds...>) {
    Message message;
    // Tries the indices in turn, as `kind` is known only at run time: 2 for a `Request` makes a
    // `JoinLobby`, while 10 matches none of its ten and throws.
    const bool isKnown = ((kind == Kinds && (message.template emplace<Kinds>(), true)) || ...);
    if (!isKnown) throw MalformedBytes("Unknown kind of packet");
    return message;
}

template <class Message>
std::optional<Message> Decode(const Packet& packet, std::size_t maxBytes) {
    if (packet.size() > maxBytes) return std::nullopt;
    try {
        Unpacker unpacker{ByteReader(packet)};
        auto message =
            EmptyOfKind<Message>(unpacker.in.Read<std::uint8_t>(), std::make_index_sequence<std::variant_size_v<Message>>());
        std::visit(unpacker, message);
        // Left-over bytes spoil the packet: a `Ping` is the single byte 1, so one more byte after
        // it yields nothing.
        return unpacker.in.AtEnd() ? std::optional(std::move(message)) : std::nullopt;
    } catch (const MalformedBytes&) {
        return std::nullopt;
    }
}

}  // namespace

// By value, since `Fields()` ties the members as mutable references and cannot be called on a
// const record.
Packet EncodeRequest(Request request) {
    return Encode(request);
}

Packet EncodeNotice(Notice notice) {
    return Encode(notice);
}

std::optional<Request> DecodeRequest(const Packet& packet) {
    return Decode<Request>(packet, kMaxRequestBytes);
}

std::optional<Notice> DecodeNotice(const Packet& packet) {
    return Decode<Notice>(packet, kMaxPacketBytes);
}

}  // namespace Engine::Protocol
