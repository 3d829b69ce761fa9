#pragma once

#include "game/contracts/social/chat_message.h"
#include "game/foundation/bus/pun_sender_base.h"

namespace Orv {

class ILocalization;

class ServerClock;

class IBattleController;
class IBattleServer;
class ILogger;
class IPlayerListInfo;
class IUnitBehaviour;
class JsonPrefs;

/// The chat of a battle room.
class IChatControllerBattle : public virtual ISender, public virtual ISubscriber {};

/// Carries texts and minimap marks to the team, and notices of arrivals and kills to everybody. Typed texts pass the game server
/// first. What arrives goes to the screens as `ChatMessage` [nick, icon, text; team, universal id; kind; whether it is the own
/// team's].
class ChatController final : public PunSenderBase, public IChatControllerBattle {
public:
    static constexpr auto kLineCall = "ChatMessageRPC";
    static constexpr auto kPingCall = "MiniMapRPC";

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    /// Empty for a kind that has none.
    std::string GetIcon(ChatMessage kind) const;

private:
    /// The icon of one kind of line.
    struct BattleChatIcon {
        void Describe(Fields& fields);

        ChatMessage messageType = ChatMessage::None;
        std::string iconName;
    };

    /// A line of chat as the panel shows it.
    struct Line {
        ChatMessage kind;
        std::string nick;
        std::string icon;
        std::string text;
        int team = -1;
        int playerId = -1;
        int universalId = -1;  ///< Of the weapon that killed.
    };

    void OnCreated() override;
    void OnFirstFrame() override;

    void OnButton(const Parameters& parameters);
    void OnNotice(Message message, const Parameters& parameters);
    void AskServer(const std::string& text);
    void OnServerAnswer(const JsonPrefs& answer);
    void SendText(const std::string& text, int team, ChatMessage iconKind);
    void SendRPC(const Line& line);
    /// A mark on the minimap: its place, and the key of its text and what follows it.
    void SendMiniMapRPC(Vec2 position, const std::string& textKey, const std::string& addition);
    bool TakeTurn();

    void ChatMessageRPC(int message, const std::string& nick, const std::string& icon, const std::string& text, int team,
                        int playerId, int kind, int universalId);
    void MiniMapRPC(int playerId, int team, const std::string& performer, const std::string& icon, const std::string& textKey,
                    const std::string& addition, Vec2 position);
    Handle<IUnitBehaviour> UnitOf(int playerId) const;

    std::vector<BattleChatIcon> m_icons;
    float m_cooldown = 2;  ///< Seconds between two texts or marks.

    Container* m_services = nullptr;
    IPlayerListInfo* m_players = nullptr;
    IBattleServer* m_battleServer = nullptr;
    IBattleController* m_battleController = nullptr;
    ILogger* m_logger = nullptr;

    float m_lastSended = 0;  ///< Game time.
    int m_lastTimeMess = 0;  ///< The server's time of the last line that it stored.
    const ServerClock* m_serverClock = nullptr;
    ILocalization* m_localization = nullptr;
};

}  // namespace Orv
