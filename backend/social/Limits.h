#pragma once

// Bounds on what one player may keep or send through the social service. Every one of them is checked on
// the backend, whatever the client's own screens already refuse.

#include <cstddef>
#include <cstdint>

namespace Lumio::Backend::Social {

// User ids as the backend makes them are 16 characters; anything far longer is not one.
inline constexpr std::size_t kMaxUserIdLength = 64;
// User ids named in one request (partners, feeds).
inline constexpr std::size_t kMaxIdsPerRequest = 200;

// Friends: a hard ceiling above the title data's own limit, and pending requests per receiver (the oldest
// give way to new ones, since a declined request is never withdrawn).
inline constexpr std::size_t kMaxFriends = 500;
inline constexpr std::size_t kMaxPendingFriendRequests = 100;

// Direct messages.
inline constexpr std::size_t kMaxItemsPerSend = 10;
inline constexpr std::size_t kMaxItemBytes = 4096;
// Stored messages per partner and per box; the oldest give way to new ones.
inline constexpr std::int64_t kMaxMessagesPerPartner = 50;
inline constexpr std::int64_t kMaxMessagesPerBox = 300;
// Message ids stay reserved for this long after their send, so a repeated id is noticed.
inline constexpr std::int64_t kSentIdMemoryMs = 24LL * 60 * 60 * 1000;
// How far ahead of the backend's clock a sender's clock may run.
inline constexpr std::int64_t kMaxClockLeadMs = 24LL * 60 * 60 * 1000;

// User feeds.
inline constexpr std::size_t kMaxRecordsPerPush = 10;
inline constexpr std::size_t kMaxFeedRecordBytes = 4096;
inline constexpr std::int64_t kMaxStoredPublications = 20;
inline constexpr std::size_t kMaxSubscriptionsPerConnection = 500;

// Cloud save.
inline constexpr std::size_t kMaxCloudKeyLength = 64;
inline constexpr std::size_t kMaxCloudKeys = 32;
inline constexpr std::size_t kMaxCloudValueBytes = 32 * 1024;
inline constexpr std::int64_t kMaxCloudBytesPerUser = 128 * 1024;

} // namespace Lumio::Backend::Social
