#pragma once

#include "game/foundation/bus/mono_sender_base.h"
#include "game/social/chat/i_chat_controller_common.h"

namespace Engine {
class KeyValueStore;
}  // namespace Engine

namespace Orv {

struct ServerOptions;

class IDataHandler;
class IFriendsManager;
class ILocalization;
class IProfile;
class ISceneManager;
class IStore;
class IUI;
class JsonPrefs;

/// Polls the chat while its window is open, watches the clan's room while it is not shown, and sells the sticker kits.
class ChatControllerCommon final : public MonoSenderBase, public IChatControllerCommon {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    std::span<const ChatTab> Tabs() const override;
    const std::vector<std::shared_ptr<SmileKit>>& SmileKits() const override { return m_smileKits; }
    const Models& Chat() override;
    int CountNewClanMessages() const override { return m_countNewClanMessages; }

    /// The newest line of the clan's room that the player has seen, in this run or an earlier one. It never falls.
    int IdLastChatClanMessage() const;
    void SetIdLastChatClanMessage(int id);

private:
    void OnFirstFrame() override;
    bool IsOpen() const { return !m_chat.empty(); }
    std::string ReasonToRefuse(ChatTab tab) const;
    void ChangeTab(ChatTab tab);
    Routine UpdateRoutine();
    void Poll();
    void Send(ChatTab tab, const std::string& text);
    Routine CheckForNewMessages();
    void SetCountNewClanMessages(int count);

    void OnAnswer(const Parameters& response);
    void ReadRooms(const JsonPrefs& answer);
    void ReadClanRoom(const JsonPrefs& answer);
    void ReadClanCheck(const JsonPrefs& answer);
    void ShowBan(const JsonPrefs& answer);
    void AddLines(ChatTab tab, const Json& lines);
    std::shared_ptr<ChatItem> ReadLine(const Json& line) const;

    void EnableSmileGroupBought();
    void BuyKit(int position);

    float m_timer = 5;         ///< Seconds between two polls.
    float m_checkPeriod = 30;  ///< Seconds between two looks at the clan's room.
    std::vector<std::shared_ptr<SmileKit>> m_smileKits;

    ISceneManager* m_sceneManager = nullptr;
    IProfile* m_profile = nullptr;
    IDataHandler* m_dataHandler = nullptr;
    IFriendsManager* m_friendsManager = nullptr;
    IUI* m_ui = nullptr;
    IStore* m_store = nullptr;
    ILocalization* m_localization = nullptr;
    KeyValueStore* m_settings = nullptr;  ///< Keeps the newest line of the clan's room across runs.

    Models m_chat;
    ChatTab m_currentChatTab = ChatTab::Country;
    RoutineHandle m_polling;
    bool m_inProcess = false;  ///< A poll or a text waits for its answer.
    int m_countNewClanMessages = 0;
    std::size_t m_countEnableSmile = 0;
    const ServerOptions* m_serverOptions = nullptr;
};

}  // namespace Orv
