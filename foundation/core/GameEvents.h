#pragma once
// The application-wide hub of what the player did or what happened to the account: raisers and
// subscribers never know each other. Raise through SharedUtility::Tools::SafeInvoke (nothing for an
// event without subscribers; a throwing subscriber is logged and ends that raise). Main thread.

#include "engine/core/Event.h"
#include "foundation/core/GameEventTypes.h"
#include "models/TheoreticalItem.h"
#include "models/Token.h"
#include "models/TrophyRoadRewardItem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vorn::Game {

class GameEvents {
public:
    GameEvents() = delete;

    using Token = Lumio::Shared::Models::Token;
    using TrophyRoadRewardItem = Lumio::Shared::Models::TrophyRoadRewardItem;
    using Items = std::vector<Lumio::Shared::Models::TheoreticalItem>;

    // Account and backend connection
    static Engine::Event<> OnBackendAuthenticated;
    static Engine::Event<> OnLumioDisconnected;
    static Engine::Event<> OnLumioReconnected;
    static Engine::Event<bool> OnFacebookLink;
    static Engine::Event<bool> OnGameCenterLink;
    static Engine::Event<bool> OnPlayServicesLink;
    static Engine::Event<> OnDisplayNameChanged;
    static Engine::Event<const AddressableDownloadTask&> OnAddressablesDownloaded;

    // Social
    static Engine::Event<> OnFriendInviteShared;
    static Engine::Event<> OnGroupInviteShared;
    static Engine::Event<std::string> OnFriendIdRequestSent;
    static Engine::Event<std::string> OnFriendInviteAccepted;
    static Engine::Event<std::string> OnFriendInviteDeclined;
    static Engine::Event<std::string> OnFriendJoinedUsingDeepLink;
    static Engine::Event<std::string> OnFriendAdded;
    static Engine::Event<std::string> OnFriendRemoved;
    static Engine::Event<> OnTeamMessageSent;
    static Engine::Event<std::string, std::string, std::string> OnSupportMessageSent;

    // Matches
    static Engine::Event<> OnMatchReconnect;
    static Engine::Event<Gameplay::GameplayMode> OnMatchStarted;
    static Engine::Event<Gameplay::GameplayMode> OnMatchFinished;
    static Engine::Event<const Gameplay::MatchResultMessage&> OnMatchResultReceived;
    static Engine::Event<std::string> OnPracticeStarted;
    static Engine::Event<> OnPlayerUsedGameplayEmote;

    // Store, rewards and progression
    static Engine::Event<const Lumio::Shared::Queries::PurchaseItemResponse&> OnItemPurchased;
    static Engine::Event<Token, std::int32_t> OnWheelspinPurchase;
    static Engine::Event<std::string, Items> OnChestOpened;
    static Engine::Event<Token, std::string, Items> OnChestBonusClaimed;
    static Engine::Event<bool, std::int32_t, Items> OnBattlePassItemClaimed;
    static Engine::Event<> OnBattlePassBoosted;
    static Engine::Event<> OnKeyTokensRefill;
    static Engine::Event<TrophyRoadRewardItem> OnTrophyRoadItemClaimed;
    static Engine::Event<std::string> OnHeroUnlocked;
    static Engine::Event<std::string, std::int32_t> OnHeroUpgraded;
    static Engine::Event<const RewardDescription&> OnRewardGranted;
    static Engine::Event<std::string, std::int32_t, float> OnLeaderboardRewardClaimed;

    // Missions and tutorials
    static Engine::Event<std::string, std::string> OnMissionFinished;
    static Engine::Event<std::string, std::string, Items> OnMissionRewardClaimed;
    static Engine::Event<std::string, std::string, std::string> OnMissionReroll;
    static Engine::Event<std::string, std::string, std::string> OnBonusMissionCreated;
    static Engine::Event<> OnTutorialStarted;
    static Engine::Event<std::int32_t> OnTutorialStep;
    static Engine::Event<> OnTutorialSkipped;
    static Engine::Event<> OnTutorialFinished;
    static Engine::Event<std::int32_t, std::string> OnFTUE_StepFinished;

    // Adverts
    static Engine::Event<const Analytics::AdImpression&> OnRewardedAdImpression;
    static Engine::Event<const Analytics::AdImpression&> OnInterstitialAdImpression;
};

} // namespace Vorn::Game
