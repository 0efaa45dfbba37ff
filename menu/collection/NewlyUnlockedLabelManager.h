#pragma once
// The items the player got for the first time and has not looked at yet: at most 30 ids, oldest first,
// kept under "newly_unlocked_items". Publishes per category the number of new items as badge counts and
// forgets a category's items when its badge is clicked. Lives in the menu scene. Main thread.

#include "engine/core/Delegate.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/core/SceneListeners.h"
#include "ui/NotificationTag.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn::Game::Menu {

class NewlyUnlockedLabelManager : public SharedUtility::MonoSingleton<NewlyUnlockedLabelManager>,
                                  public Components::ISceneStartListener,
                                  public Components::ISceneDestroyListener {
    ENGINE_TYPE("Vorn.Game.Menu.NewlyUnlockedLabelManager")
public:
    static constexpr std::string_view PrefsKey = "newly_unlocked_items";
    static constexpr std::size_t MaxItems = 30;

    /// None once the scene has ended.
    std::optional<std::vector<std::string>> newlyUnlockedItems = std::vector<std::string>();
    Engine::Action<> OnInventoryHideAction;

    NewlyUnlockedLabelManager() = default;
    NewlyUnlockedLabelManager& operator=(const NewlyUnlockedLabelManager& other) {
        MonoSingleton::operator=(other);
        return *this;
    }

    bool Contains(std::string_view itemId) const;

    void OnSceneStart() override;
    void OnSceneDestroy() override;
    /// A stored value that is not an array of texts throws (the scene-start dispatcher logs it).
    void Load();
    void Save();
    void OnLocalItemAmountChanged(const std::string& itemId, const std::string& itemClass,
                                  std::int32_t amount);
    void UpdateNotificationTags();
    void OnClicked(UI::NotificationTag tag);
    void OnHide();

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Game::Menu
