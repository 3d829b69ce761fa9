#pragma once

#include "engine/assets/asset.h"
#include "game/foundation/prelude.h"

namespace Orv {

class KelView;

/// The UI's debug log, and the asset that holds its switches. Nothing is written until that is loaded.
class KelDebug final : public Asset {
public:
    /// Who is writing.
    NESTED_ENUM(Source, Animation = 0, Controller = 1, Core = 2, Editor = 3, Events = 4, Input = 5, Manager = 6, Model = 7,
                Params = 8, Registration = 9, Setup = 10, Sound = 11, Temp = 12, View = 13, ViewAnimation = 14, ViewEvent = 15,
                ViewState = 16, Widget = 17, BKGUEInput = 18, Logic = 19);

    static constexpr Color kGrey{0.565f, 0.565f, 0.565f};

    /// The switch of one source.
    struct Item {
        bool enabled = false;
        Color color = kGrey;

        void Describe(Fields& fields);
    };

    bool enabled = true;
    std::string force = ">>>";        ///< A line with this in it passes both lists.
    std::vector<std::string> filter;  ///< When there are any, a line must contain one.
    std::vector<std::string> ignore;
    Color mainColor{0, 0.5f, 0.5f};
    Color contextColor = kGrey;
    bool alwaysShowWarnings = false;
    bool alwaysShowErrors = true;
    OrderedMap<Source, Item> items;

    /// Loads the asset; null when there is none.
    static KelDebug* GetInstance();

    /// `format` holds "{0}", "{1}". The values are turned into text only for a line that is switched on.
    template <class... Args>
    static void Log(Source source, std::string_view format, const Args&... values) {
        Write({LogLevel::Info, source}, format, values...);
    }
    template <class... Args>
    static void Log(Source source, const KelView& view, std::string_view format, const Args&... values) {
        Write({LogLevel::Info, source, &view}, format, values...);
    }
    template <class... Args>
    static void Warning(Source source, std::string_view format, const Args&... values) {
        Write({LogLevel::Warning, source}, format, values...);
    }
    template <class... Args>
    static void Warning(Source source, const KelView& view, std::string_view format, const Args&... values) {
        Write({LogLevel::Warning, source, &view}, format, values...);
    }
    template <class... Args>
    static void Error(Source source, std::string_view format, const Args&... values) {
        Write({LogLevel::Error, source}, format, values...);
    }

    void Describe(Fields& fields) override;
    bool HasFilter() const;

private:
    /// Where a log line came from: its level and its source.
    struct Origin {
        LogLevel level;
        Source source;
        const KelView* view = nullptr;
    };

    template <class... Args>
    static void Write(const Origin& origin, std::string_view format, const Args&... values) {
        if (const KelDebug* log = Listening(origin)) {
            log->Output(origin, format, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(values)...});
        }
    }

    static const KelDebug* Listening(const Origin& origin);
    bool AlwaysShows(LogLevel level) const;
    bool Passes(std::string_view text, std::string_view viewId) const;
    void Output(const Origin& origin, std::string_view format, std::span<const FormatArgument> values) const;
};

}  // namespace Orv
