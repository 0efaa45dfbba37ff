#pragma once
// What a client run saw of its match connection, sampled once a frame: whether it connected, whether the
// connection ended and why, the scene, the match status and the player records. Printed as the exit
// summary.

#include <cstdint>
#include <string>
#include <utility>

namespace Vorn::Client {

class MatchWatch {
public:
    explicit MatchWatch(std::string endpoint) : endpoint_(std::move(endpoint)) {}

    /// After each frame.
    void Sample();
    /// The connection was refused or has been lost (after it was made).
    bool Ended() const { return ended_; }
    bool Connected() const { return connected_; }
    /// The server never answered: counted as refused.
    void GiveUp(std::string reason) {
        ended_ = true;
        reason_ = std::move(reason);
    }
    /// The summary lines, on standard output.
    void PrintSummary() const;

private:
    std::string endpoint_;
    std::string scene_;
    std::string status_ = "None";
    std::string reason_;
    int records_ = 0;
    int controllerId_ = 0;
    int teamId_ = 0;
    bool connected_ = false;
    bool ended_ = false;
};

} // namespace Vorn::Client
