/*
 * Advances or clears a hero's six buttons together. Frame rises before the buttons refresh, so
 * they see the new number; ResetInput leaves Frame alone.
 */
#include "netplay/InputState.h"

namespace Vorn::Networking::Input {

void InputState::Update() {
    Frame += 1;
    for (DigitalState* button : {&Jump, &Dive, &Lift, &Hit, &Super, &Aim}) {
        button->Refresh();
    }
}

void InputState::ResetInput() {
    for (DigitalState* button : {&Jump, &Dive, &Lift, &Hit, &Super, &Aim}) {
        button->Reset();
    }
    move = Engine::Vector2();
    aim = Engine::Vector3();
}

} // namespace Vorn::Networking::Input
