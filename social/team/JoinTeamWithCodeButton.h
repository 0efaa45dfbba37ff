#pragma once
// Opens the join-by-code popup and joins the team whose code the player typed (3 to 12 characters, sent
// upper-cased; the own team's code does nothing). Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"

#include <string>

namespace Vorn::Game::Menu {

class JoinTeamWithCodeButton : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.JoinTeamWithCodeButton")
public:
    /// The code last typed, refilled when the popup reopens.
    std::string inputText;

    JoinTeamWithCodeButton() = default;
    JoinTeamWithCodeButton& operator=(const JoinTeamWithCodeButton& other) {
        Engine::Behaviour::operator=(other);
        return *this;
    }

    void OnClick();
    void JoinWithCode(const std::string& code);

    static const Engine::FieldTable& DesignerFields() {
        static const Engine::FieldTable table;
        return table;
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Action<> onClick_;
};

} // namespace Vorn::Game::Menu
