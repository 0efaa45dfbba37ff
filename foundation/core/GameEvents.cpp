#include "foundation/core/GameEvents.h"

namespace Vorn::Game {

decltype(GameEvents::OnBackendAuthenticated) GameEvents::OnBackendAuthenticated;
decltype(GameEvents::OnLumioDisconnected) GameEvents::OnLumioDisconnected;
decltype(GameEvents::OnLumioReconnected) GameEvents::OnLumioReconnected;
decltype(GameEvents::OnFacebookLink) GameEvents::OnFacebookLink;
decltype(GameEvents::OnGameCenterLink) GameEvents::OnGameCenterLink;
decltype(GameEvents::OnPlayServicesLink) GameEvents::OnPlayServicesLink;
decltype(GameEvents::OnDisplayNameChanged) GameEvents::OnDisplayNameChanged;
decltype(GameEvents::OnAddressablesDownloaded) GameEvents::OnAddressablesDownloaded;
decltype(GameEvents::OnFriendInviteShared) GameEvents::OnFriendInviteShared;
decltype(GameEvents::OnGroupInviteShared) GameEvents::OnGroupInviteShared;
decltype(GameEvents::OnFriendIdRequestSent) GameEvents::OnFriendIdRequestSent;
decltype(GameEvents::OnFriendInviteAccepted) GameEvents::OnFriendInviteAccepted;
decltype(GameEvents::OnFriendInviteDeclined) GameEvents::OnFriendInviteDeclined;
decltype(GameEvents::OnFriendJoinedUsingDeepLink) GameEvents::OnFriendJoinedUsingDeepLink;
decltype(GameEvents::OnFriendAdded) GameEvents::OnFriendAdded;
decltype(GameEvents::OnFriendRemoved) GameEvents::OnFriendRemoved;
decltype(GameEvents::OnTeamMessageSent) GameEvents::OnTeamMessageSent;
decltype(GameEvents::OnSupportMessageSent) GameEvents::OnSupportMessageSent;
decltype(GameEvents::OnMatchReconnect) GameEvents::OnMatchReconnect;
decltype(GameEvents::OnMatchStarted) GameEvents::OnMatchStarted;
decltype(GameEvents::OnMatchFinished) GameEvents::OnMatchFinished;
decltype(GameEvents::OnMatchResultReceived) GameEvents::OnMatchResultReceived;
decltype(GameEvents::OnPracticeStarted) GameEvents::OnPracticeStarted;
decltype(GameEvents::OnPlayerUsedGameplayEmote) GameEvents::OnPlayerUsedGameplayEmote;
decltype(GameEvents::OnItemPurchased) GameEvents::OnItemPurchased;
decltype(GameEvents::OnWheelspinPurchase) GameEvents::OnWheelspinPurchase;
decltype(GameEvents::OnChestOpened) GameEvents::OnChestOpened;
decltype(GameEvents::OnChestBonusClaimed) GameEvents::OnChestBonusClaimed;
decltype(GameEvents::OnBattlePassItemClaimed) GameEvents::OnBattlePassItemClaimed;
decltype(GameEvents::OnBattlePassBoosted) GameEvents::OnBattlePassBoosted;
decltype(GameEvents::OnKeyTokensRefill) GameEvents::OnKeyTokensRefill;
decltype(GameEvents::OnTrophyRoadItemClaimed) GameEvents::OnTrophyRoadItemClaimed;
decltype(GameEvents::OnHeroUnlocked) GameEvents::OnHeroUnlocked;
decltype(GameEvents::OnHeroUpgraded) GameEvents::OnHeroUpgraded;
decltype(GameEvents::OnRewardGranted) GameEvents::OnRewardGranted;
decltype(GameEvents::OnLeaderboardRewardClaimed) GameEvents::OnLeaderboardRewardClaimed;
decltype(GameEvents::OnMissionFinished) GameEvents::OnMissionFinished;
decltype(GameEvents::OnMissionRewardClaimed) GameEvents::OnMissionRewardClaimed;
decltype(GameEvents::OnMissionReroll) GameEvents::OnMissionReroll;
decltype(GameEvents::OnBonusMissionCreated) GameEvents::OnBonusMissionCreated;
decltype(GameEvents::OnTutorialStarted) GameEvents::OnTutorialStarted;
decltype(GameEvents::OnTutorialStep) GameEvents::OnTutorialStep;
decltype(GameEvents::OnTutorialSkipped) GameEvents::OnTutorialSkipped;
decltype(GameEvents::OnTutorialFinished) GameEvents::OnTutorialFinished;
decltype(GameEvents::OnFTUE_StepFinished) GameEvents::OnFTUE_StepFinished;
decltype(GameEvents::OnRewardedAdImpression) GameEvents::OnRewardedAdImpression;
decltype(GameEvents::OnInterstitialAdImpression) GameEvents::OnInterstitialAdImpression;

} // namespace Vorn::Game
