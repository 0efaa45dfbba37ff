#pragma once
// Holds the game's default port (the network manager template's) for as long as it lives, as another
// program on the player's machine might: a local match must not need it. When the port is already taken,
// somebody else holds it, which serves as well.

#include <arpa/inet.h>
#include <cstdint>
#include <fstream>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

namespace Vorn::Client::Testing {

class DefaultPortHeld {
public:
    DefaultPortHeld() : fd_(::socket(AF_INET, SOCK_DGRAM, 0)) {
        std::ifstream file("assets/Resources/Prefabs/NetworkManager.json");
        const auto manager = nlohmann::json::parse(file);
        port_ = manager.at("template").at("components").at(0).at("fields").at("settings").at("defaultPort");
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port_);
        address.sin_addr.s_addr = htonl(INADDR_ANY);
        if (fd_ >= 0) {
            ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        }
    }
    ~DefaultPortHeld() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    DefaultPortHeld(const DefaultPortHeld&) = delete;
    DefaultPortHeld& operator=(const DefaultPortHeld&) = delete;

    std::uint16_t Port() const { return port_; }

private:
    int fd_;
    std::uint16_t port_ = 0;
};

} // namespace Vorn::Client::Testing
