#pragma once
// The application-wide hub of what the player did or what happened to the account: raisers and
// subscribers never know each other. Raise through SharedUtility::Tools::SafeInvoke (nothing for an
// event without subscribers; a throwing subscriber is logged and ends that raise). Main thread.

#include "engine/core/ClassEvent.h"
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
    static Engine::ClassEvent<> OnBackendAuthenticated;
    static Engine::ClassEvent<> OnLumioDisconnected;
    static Engine::ClassEvent<> OnLumioReconnected;
    static Engine::ClassEvent<bool> OnFacebookLink;
    static Engine::ClassEvent<bool> OnGameCenterLink;
    static Engine::ClassEvent<bool> OnPlayServicesLink;
    static Engine::ClassEvent<> OnDisplayNameChanged;
    static Engine::ClassEvent<const AddressableDownloadTask&> OnAddressablesDownloaded;

    // Social
    static Engine::ClassEvent<> OnFriendInviteShared;
    static Engine::ClassEvent<> OnGroupInviteShared;
    static Engine::ClassEvent<std::string> OnFriendIdRequestSent;
    static Engine::ClassEvent<std::string> OnFriendInviteAccepted;
    static Engine::ClassEvent<std::string> OnFriendInviteDeclined;
    static Engine::ClassEvent<std::string> OnFriendJoinedUsingDeepLink;
    static Engine::ClassEvent<std::string> OnFriendAdded;
    static Engine::ClassEvent<std::string> OnFriendRemoved;
    static Engine::ClassEvent<> OnTeamMessageSent;
    static Engine::ClassEvent<std::string, std::string, std::string> OnSupportMessageSent;

    // Matches
    static Engine::ClassEvent<> OnMatchReconnect;
    static Engine::ClassEvent<Gameplay::GameplayMode> OnMatchStarted;
    static Engine::ClassEvent<Gameplay::GameplayMode> OnMatchFinished;
    static Engine::ClassEvent<const Gameplay::MatchResultMessage&> OnMatchResultReceived;
    static Engine::ClassEvent<std::string> OnPracticeStarted;
    static Engine::ClassEvent<> OnPlayerUsedGameplayEmote;

    // Store, rewards and progression
    static Engine::ClassEvent<const Lumio::Shared::Queries::PurchaseItemResponse&> OnItemPurchased;
    static Engine::ClassEvent<Token, std::int32_t> OnWheelspinPurchase;
    static Engine::ClassEvent<std::string, Items> OnChestOpened;
    static Engine::ClassEvent<Token, std::string, Items> OnChestBonusClaimed;
    static Engine::ClassEvent<bool, std::int32_t, Items> OnBattlePassItemClaimed;
    static Engine::ClassEvent<> OnBattlePassBoosted;
    static Engine::ClassEvent<> OnKeyTokensRefill;
    static Engine::ClassEvent<TrophyRoadRewardItem> OnTrophyRoadItemClaimed;
    static Engine::ClassEvent<std::string> OnHeroUnlocked;
    static Engine::ClassEvent<std::string, std::int32_t> OnHeroUpgraded;
    static Engine::ClassEvent<const RewardDescription&> OnRewardGranted;
    static Engine::ClassEvent<std::string, std::int32_t, float> OnLeaderboardRewardClaimed;

    // Missions and tutorials
    static Engine::ClassEvent<std::string, std::string> OnMissionFinished;
    static Engine::ClassEvent<std::string, std::string, Items> OnMissionRewardClaimed;
    static Engine::ClassEvent<std::string, std::string, std::string> OnMissionReroll;
    static Engine::ClassEvent<std::string, std::string, std::string> OnBonusMissionCreated;
    static Engine::ClassEvent<> OnTutorialStarted;
    static Engine::ClassEvent<std::int32_t> OnTutorialStep;
    static Engine::ClassEvent<> OnTutorialSkipped;
    static Engine::ClassEvent<> OnTutorialFinished;
    static Engine::ClassEvent<std::int32_t, std::string> OnFTUE_StepFinished;

    // Adverts
    static Engine::ClassEvent<const Analytics::AdImpression&> OnRewardedAdImpression;
    static Engine::ClassEvent<const Analytics::AdImpression&> OnInterstitialAdImpression;
};

} // namespace Vorn::Game
