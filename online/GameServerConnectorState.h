#pragma once
// What the presence record needs of the match networking's game-server connector, which lives above this
// folder: whether a local match is being started. The connector installs its reader at start-up; until
// one is installed no local match is being started.

#include <functional>
#include <utility>

namespace Vorn::Networking {

class GameServerConnectorState {
public:
    static bool TryingToStartALocalMatch() { return Reader() && Reader()(); }
    // An empty reader removes the installed one.
    static void SetReader(std::function<bool()> reader) { Reader() = std::move(reader); }

private:
    static std::function<bool()>& Reader() {
        static std::function<bool()> reader;
        return reader;
    }
};

} // namespace Vorn::Networking
