#pragma once
// The optional actions a player owns, created from their ids ("double_jump", "jump_kick",
// "throw_objects", "power_punch", "revive_teammates").

#include <memory>
#include <string>
#include <vector>

namespace Vorn::Character {

class Hero;
class RagdollAction;

class RagdollExtraActions {
public:
    /// Each distinct id once; ids the hero already has are logged and skipped, unknown ids dropped.
    static void Create(Hero& hero, const std::vector<std::string>& ids);
    /// For the known ids, whether the hero's list holds that kind of action.
    static bool HasAction(const Hero& hero, const std::string& id);
    /// A new action of that id, or null (logged) for an unknown id or a kind that does not exist yet.
    static std::unique_ptr<RagdollAction> CreateAction(Hero& hero, const std::string& id);
};

} // namespace Vorn::Character
