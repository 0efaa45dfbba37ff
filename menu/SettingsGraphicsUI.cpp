/*
 * Spreads one refresh signal over a group of child controls. Scene start hands each control this
 * object through SetUp, then listens to the title graphics settings and runs Refresh once. From
 * then on a settings change reaches the controls through Refresh, until OnDestroy takes the
 * listener off.
 */
#include "menu/SettingsGraphicsUI.h"

#include "online/containers/Title.h"

namespace Vorn::Game::Menu {

// Copies the designer references and leaves out the listener and bound_, so a copy does not pass
// for subscribed.
SettingsGraphicsUI& SettingsGraphicsUI::operator=(const SettingsGraphicsUI& other) {
    cameraDistance = other.cameraDistance;
    cameraOrbitSpeed = other.cameraOrbitSpeed;
    resolutionOptions = other.resolutionOptions;
    shadowOptions = other.shadowOptions;
    return *this;
}

const Engine::FieldTable& SettingsGraphicsUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("cameraDistance", &SettingsGraphicsUI::cameraDistance)
                                  .Field("cameraOrbitSpeed", &SettingsGraphicsUI::cameraOrbitSpeed)
                                  .Field("resolutionOptions", &SettingsGraphicsUI::resolutionOptions)
                                  .Field("shadowOptions", &SettingsGraphicsUI::shadowOptions);
    return table;
}

void SettingsGraphicsUI::OnSceneStart() {
    for (const auto& option : resolutionOptions) {
        // An unset or destroyed option resolves to null and is skipped, so the designer may leave
        // slots empty.
        if (auto* found = option.Get()) {
            found->SetUp(this);
        }
    }
    for (const auto& option : shadowOptions) {
        if (auto* found = option.Get()) {
            found->SetUp(this);
        }
    }
    if (auto* found = cameraDistance.Get()) {
        found->SetUp(this);
    }
    if (auto* found = cameraOrbitSpeed.Get()) {
        found->SetUp(this);
    }
    onTitleUpdated_ = Engine::Action<>::Bind<&SettingsGraphicsUI::Refresh>(this);
    // ShouldRaise::False keeps the subscription from calling back at once; the explicit Refresh
    // below does the first update, after SetUp has run on the controls.
    Networking::Title::Settings::Graphics().AddListener(onTitleUpdated_, Networking::ShouldRaise::False);
    bound_ = true;
    Refresh();
}

void SettingsGraphicsUI::Refresh() {
    for (const auto& option : resolutionOptions) {
        if (auto* found = option.Get()) {
            found->Refresh();
        }
    }
    for (const auto& option : shadowOptions) {
        if (auto* found = option.Get()) {
            found->Refresh();
        }
    }
    if (auto* found = cameraDistance.Get()) {
        found->Refresh();
    }
    if (auto* found = cameraOrbitSpeed.Get()) {
        found->Refresh();
    }
}

void SettingsGraphicsUI::OnDestroy() {
    // False when the object dies before its scene start, in which case there is no listener to
    // remove.
    if (bound_) {
        Networking::Title::Settings::Graphics().RemoveListener(onTitleUpdated_);
        bound_ = false;
    }
}

} // namespace Vorn::Game::Menu
