#pragma once
// The event hub's argument types that higher layers own: declared here only, completed by their owners
// (match rules, the real-time messages, the backend schema, rewards, adverts, content downloads). The hub
// passes them on by reference and reads none of their members.

#include <cstdint>

namespace Vorn::Gameplay {
/// The match mode, one unsigned byte (Brawl 0 ... Practice 99), defined by the match rules.
enum class GameplayMode : std::uint8_t;
/// The match result the match authority sends to every client.
class MatchResultMessage;
} // namespace Vorn::Gameplay

namespace Lumio::Shared::Queries {
/// The backend's response to a store purchase.
class PurchaseItemResponse;
} // namespace Lumio::Shared::Queries

namespace Vorn::Game {
/// One reward presentation: items, bonus items, chest id, options and a callback.
class RewardDescription;
/// One finished content-bundle download.
struct AddressableDownloadTask;
} // namespace Vorn::Game

namespace Vorn::Analytics {
/// The paid-impression data of one advert.
struct AdImpression;
} // namespace Vorn::Analytics
