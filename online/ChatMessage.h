#pragma once
// One line of a team or room chat, as the chat screens show it.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Vorn::Networking {

enum class ChatMessageType : std::int32_t { Text = 0, Video = 2 };

struct ChatMessage {
    std::string senderId;
    ChatMessageType type = ChatMessageType::Text;
    // The video id of a video line.
    std::optional<std::string> id;
    std::optional<std::string> textMessage;

    static ChatMessage CreateText(std::string senderId, std::optional<std::string> text) {
        return {std::move(senderId), ChatMessageType::Text, std::nullopt, std::move(text)};
    }
    static ChatMessage CreateVideo(std::string senderId, std::optional<std::string> videoId) {
        return {std::move(senderId), ChatMessageType::Video, std::move(videoId), std::nullopt};
    }

    bool operator==(const ChatMessage&) const = default;
};

} // namespace Vorn::Networking
