#pragma once

#include "game/hud/teams/clan_card.h"

namespace Orv {

class IPlayerListController;
class ISceneManager;

/// Shows the seats of both teams filling up, from the first choice of a soldier until the battle starts.
class WndPlayersLoading final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

private:
    /// A card on the screen, which never moves.
    struct Seat {
        Handle<BKController> item;
        bool isOwnPool = false;
        SharedPlayer player;  ///< Null while it is free.
        Subscription unitWatch;
    };

    /// Where one side's seats go.
    struct Column {
        Handle<SceneObject> itemsParent;
        std::vector<Handle<RectTransform>> decoys;
    };

    void Init() override;
    void UpdateEventHandler(KelUpdateType type) override;
    void OnViewClick(const KelViewEventArgs& e) override;
    void OnChildClick(const KelViewEventArgs& e) override;

    void CreateItems(const Column& column, std::string_view prefix, bool isOwn);
    void UpdatePlayers();
    /// What the room waits for now: more players, the bots, or the soldiers' deployment.
    void ShowWaitingTime();
    static bool IsRoomClosed();
    static int SecondsToClose();
    std::string_view WaitingText() const;
    void RemoveLeftPlayers(const OrderedMap<int, bool>& present);
    void SwapSides(const OrderedMap<int, bool>& present);
    void AddNewPlayerItems(const PlayerList& players, bool isOwn);
    Seat* GetFreeItem(bool isOwn);
    void SetupItem(Seat& seat, const SharedPlayer& player);
    static void ClearItem(Seat& seat);

    Handle<IPlayerListController> m_playerListController;
    ISceneManager* m_scenes = nullptr;
    Column m_own;
    Column m_other;
    Handle<ClanCard> m_clanInfo;

    std::vector<Seat> m_seats;
    OrderedMap<int, bool> m_known;  ///< By id, whether each player last seen was in the own team; with a seat or not.
};

}  // namespace Orv
