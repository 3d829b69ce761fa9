#pragma once

#include <string>

#include "game/foundation/bus/message_fields.h"
#include "game/foundation/json/json_prefs.h"
#include "game/server_link/http/data_key.h"

namespace Orv {

/// The maps of a `DataRequest`. They travel boxed: `{DataType::Server, key, Box(IntFields{{"id", 3}})}`.
using IntFields = OrderedMap<std::string, int>;
using TextFields = OrderedMap<std::string, std::string>;

/// The form fields of one request. Its `DataResponse` carries back those that are there.
struct RequestFields {
    std::optional<IntFields> ints;
    std::optional<TextFields> texts;
    std::optional<ValueMap> objects;  ///< Each is sent as its text.
};

/// A request as `Message::DataRequest` carries it: its side and key, then what the game server's request sends, its form's
/// maps (boxed) or one field given as a name and a text or a number.
struct DataRequestMessage {
    DataType type = DataType::Server;
    DataKey key = DataKey::None;
    std::optional<ValueMap> objects;
    std::optional<IntFields> ints;
    std::optional<TextFields> texts;
    std::optional<std::string> name;  ///< The one field's name; none when the request carries maps.
    std::optional<std::string> text;  ///< The one field's text; none when it is a number.
    std::optional<int> number;
};

/// The two values that lead every `DataRequest` and `DataResponse` (a `DataRequestMessage`, a `DataResponseFields`), as the
/// bag holds them, for a reader that wants only the address and not the rest of the bag.
struct DataAddressFields {
    std::optional<DataType> type;  ///< Left out by a sender that means the server.
    DataKey key = DataKey::None;
};

/// Where a `DataRequest` or `DataResponse` goes and what it is about: the two values that lead each of them.
struct DataAddress {
    DataType type = DataType::Server;  ///< A bag that names no side reads as the server's.
    DataKey key = DataKey::None;
    bool namesType = false;  ///< The bag names its side.

    /// Reads them from either message.
    static DataAddress FromParameters(const Parameters& parameters);
};

/// The leading values of a `DataResponse`, read with `Unpack` without copying its tree: whose answer, to what, and whether
/// the request succeeded.
struct DataOutcome {
    DataType type = DataType::Server;
    DataKey key = DataKey::None;
    bool success = false;
};

/// A `DataResponse`'s bag: its address, the outcome, the answer and the request's own fields. A route that has read the
/// answer passes it on as a `JsonPrefs` in place of the tree; that reader borrows, and has no empty form.
struct DataResponseFields {
    DataType type = DataType::Server;
    DataKey key = DataKey::None;
    bool success = false;
    std::optional<Json> tree;
    std::optional<JsonPrefs> prefs;  ///< Boxed.
    std::optional<IntFields> ints;
    std::optional<TextFields> texts;
    std::optional<ValueMap> objects;
};

/// What a route tells of one request; the bus carries it as a `DataResponse`, whose readers ask for its values by type.
struct DataResponse {
    Orv::DataKey key = Orv::DataKey::None;
    bool success = false;
    Value answer;          ///< The server's tree; null when none was read, or for a local route.
    RequestFields fields;  ///< Those that the request sent.

    /// The bag, in the order that the bus's readers expect.
    Parameters ToParameters() const;
    /// Reads a bag that a route made in that order.
    static DataResponse FromParameters(const Parameters& parameters);
};

/// Whether a `DataRequest` or `DataResponse` is the game server's, for this key.
bool IsServerData(const Parameters& parameters, DataKey key);

/// The answer in a `DataResponse`, in whichever form its route passes it on; an empty tree when there is none.
JsonPrefs AnswerOf(const Parameters& response);

}  // namespace Orv
