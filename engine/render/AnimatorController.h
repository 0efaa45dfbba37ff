#pragma once
// The states an animator can play: names with their clip lengths, and the state entered first.
// A plain shared value (std::shared_ptr<AnimatorController>).

#include <string>
#include <vector>

namespace Engine {

struct AnimatorController {
    struct State {
        std::string name;
        /// Seconds of one pass through the state's clip.
        float length = 1.0f;
        bool loop = true;
    };
    std::vector<State> states;
    /// Entered when the animator is enabled; empty for the first state.
    std::string defaultState;
};

} // namespace Engine
