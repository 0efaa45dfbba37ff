/*
 * Gives a hero the optional actions named by a list of ids. Create filters out repeats and actions
 * the hero already has, builds the rest, and hands them to the movement host in one batch. An id
 * is spelled out in the known list, HasAction and CreateAction, and the three have to agree: an id
 * left out of HasAction would be built again on every call.
 */
#include "hero/RagdollExtraActions.h"

#include "engine/core/Log.h"
#include "hero/DoubleJumpAction.h"
#include "hero/Hero.h"
#include "hero/JumpKickAction.h"
#include "hero/MovementModule.h"
#include "hero/PowerPunchAction.h"
#include "hero/ReviveTeammatesAction.h"
#include "hero/ThrowAction.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Vorn::Character {

namespace {

// The kinds a player can own; each is created here once its action exists.
constexpr std::array<std::string_view, 5> KnownIds = {"double_jump", "jump_kick", "throw_objects",
                                                      "power_punch", "revive_teammates"};

bool IsKnown(const std::string& id) {
    return std::find(KnownIds.begin(), KnownIds.end(), id) != KnownIds.end();
}

} // namespace

void RagdollExtraActions::Create(Hero& hero, const std::vector<std::string>& ids) {
    std::vector<std::string> seen;
    std::vector<std::unique_ptr<RagdollAction>> created;
    for (const std::string& id : ids) {
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) {
            continue;
        }
        // Recorded before the checks, so an invalid id listed twice is reported once. HasAction
        // alone would miss a repeat, because the new actions join the hero only after the loop.
        seen.push_back(id);
        if (HasAction(hero, id)) {
            Engine::Debug::Log("Hero already contains has the actions: " + id);
            continue;
        }
        if (auto action = CreateAction(hero, id)) {
            created.push_back(std::move(action));
        }
    }
    // With nothing new the host is not called at all.
    if (!created.empty()) {
        hero.Movement.AddActions(std::move(created));
    }
}

bool RagdollExtraActions::HasAction(const Hero& hero, const std::string& id) {
    if (id == "double_jump") {
        return hero.Movement.GetAction<DoubleJumpAction>() != nullptr;
    }
    if (id == "jump_kick") {
        return hero.Movement.GetAction<JumpKickAction>() != nullptr;
    }
    if (id == "revive_teammates") {
        return hero.Movement.GetAction<ReviveTeammatesAction>() != nullptr;
    }
    if (id == "power_punch") {
        return hero.Movement.GetAction<PowerPunchAction>() != nullptr;
    }
    if (id == "throw_objects") {
        return hero.Movement.GetAction<ThrowAction>() != nullptr;
    }
    // An unknown id counts as not owned, so it goes on to CreateAction, which logs it.
    return false;
}

std::unique_ptr<RagdollAction> RagdollExtraActions::CreateAction(Hero& hero, const std::string& id) {
    if (id == "double_jump") {
        return std::make_unique<DoubleJumpAction>(hero);
    }
    if (id == "jump_kick") {
        return std::make_unique<JumpKickAction>(hero);
    }
    if (id == "revive_teammates") {
        return std::make_unique<ReviveTeammatesAction>(hero);
    }
    if (id == "power_punch") {
        return std::make_unique<PowerPunchAction>(hero);
    }
    if (id == "throw_objects") {
        return std::make_unique<ThrowAction>(hero);
    }
    // Ids with a branch have returned by now. A listed id without one would give null quietly,
    // while an unlisted one is logged as an error; Create skips the null in both cases.
    if (!IsKnown(id)) {
        Engine::Debug::LogError("Ragdoll Action ID is invalid: " + id);
    }
    return nullptr;
}

} // namespace Vorn::Character
