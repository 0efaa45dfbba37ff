#pragma once
// Shows the player's display name and opens the name popup, which checks a typed name on the phone
// (length, profanity) and hands it to the user data, which sends it. Main thread.

#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "models/UserDataModel.h"
#include "ui/UIButton.h"
#include "ui/localization/LocalizedText.h"

#include <memory>
#include <optional>
#include <string>

namespace Vorn::Game::Social {

class ChangeNameButton : public UI::UIButton {
    ENGINE_TYPE("Vorn.Game.Social.ChangeNameButton")
public:
    static constexpr const char* useXOrMoreCharacters = "Use {0} or more characters";
    static constexpr const char* thisNameIsNotAllowed = "This name is not allowed";
    static constexpr int MinNameLength = 2;
    static constexpr int MaxNameLength = 25;

    Engine::Ref<UI::LocalizedText> nameText;

    ChangeNameButton() = default;
    ChangeNameButton& operator=(const ChangeNameButton& other);

    /// Opens the dark popup holding `currentName`; no title uses "Change Name".
    static void ChangeNameDialog(const std::string& currentName,
                                 const std::optional<std::string>& popUpTitleText);
    /// Refuses a too short or profane name (the popup reopens with it and a toast says why); otherwise
    /// raises OnDisplayNameChanged and posts the name, which sends it only when it changed.
    static void OnSaveName(const std::string& playerName);

    void UpdateButton(const std::shared_ptr<Lumio::Shared::Models::UserDataModel>& data);
    void OnClick();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Action<const std::shared_ptr<Lumio::Shared::Models::UserDataModel>&> onData_;
    bool listening_ = false;
};

} // namespace Vorn::Game::Social
