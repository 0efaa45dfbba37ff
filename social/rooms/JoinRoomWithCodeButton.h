#pragma once
// Joins a room by its typed code: the dark popup with a field holding the code typed last, a join, and
// the popup again for correction when the code is refused. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"

#include <string>

namespace Vorn::Game::Social {

class JoinRoomWithCodeButton : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Social.JoinRoomWithCodeButton")
public:
    static constexpr std::size_t MinCodeLength = 3;
    static constexpr std::size_t MaxCodeLength = 12;

    /// The code typed last, kept between openings of the popup.
    std::string inputText;

    JoinRoomWithCodeButton() = default;
    JoinRoomWithCodeButton& operator=(const JoinRoomWithCodeButton& other);
    void OnClick();
    void JoinWithCode(const std::string& code);
    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Action<> onClick_;
};

} // namespace Vorn::Game::Social
