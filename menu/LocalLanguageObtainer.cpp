/*
 * Waits for the menu to become ready, then tries language sources in order and records that a
 * choice was made. The persistent flag guards the whole path: it is checked at scene start and
 * again when the menu reports ready. TrySet does the matching for both sources, and sets the flag
 * itself when it succeeds.
 */
#include "menu/LocalLanguageObtainer.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/storage/PlayerPrefs.h"
#include "menu/MenuManager.h"
#include "models/CountryCode.h"
#include "models/EnumNames.h"
#include "online/LumioManager.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationPreset.h"

#include <algorithm>

namespace Vorn::Game::Menu {

namespace {

using Lumio::Shared::Models::CountryCode;

// Unknown stands for both no manager and no account, so the caller has one value to test before
// going on to the system language.
CountryCode AccountCountry() {
    if (!Networking::LumioManager::HasInstanceCheck()) {
        return CountryCode::Unknown;
    }
    const auto& account = Networking::LumioManager::Inst()->User.Account.Value;
    return account ? account->country : CountryCode::Unknown;
}

UI::LocalizationPreset* Presets() {
    return UI::Localization::HasInstanceCheck() ? UI::Localization::Inst()->localization.Get() : nullptr;
}

} // namespace

const SharedUtility::PersistentBool& LocalLanguageObtainer::IsLocalLanguageSet() {
    static const SharedUtility::PersistentBool flag("local_language_set");
    return flag;
}

void LocalLanguageObtainer::OnSceneStart() {
    if (IsLocalLanguageSet()) {
        Engine::Object::Destroy(this);
        return;
    }
    // The delegate is kept in a member because Unbind must hand the same one to RemoveListener.
    onReady_ = Engine::Action<const bool&>::Bind<&LocalLanguageObtainer::OnMenuReady>(this);
    MenuManager::IsReady().AddListener(onReady_, Networking::ShouldRaise::IfNonDefaultValue);
    bound_ = true;
}

void LocalLanguageObtainer::OnSceneDestroy() {
    Unbind();
}

void LocalLanguageObtainer::Unbind() {
    // May run more than once, since OnDestroy also goes through OnSceneDestroy; bound_ makes the
    // later calls do nothing.
    if (bound_) {
        MenuManager::IsReady().RemoveListener(onReady_);
        bound_ = false;
    }
}

void LocalLanguageObtainer::OnMenuReady(const bool& ready) {
    if (!ready) {
        return;
    }
    // The flag may have been set since OnSceneStart looked at it, and a language already chosen
    // must not be overwritten.
    if (IsLocalLanguageSet()) {
        Unbind();
        Engine::Object::Destroy(this);
        return;
    }
    if (const CountryCode country = AccountCountry(); country != CountryCode::Unknown) {
        // An account country that no preset lists makes TrySet return false, and control falls
        // through to the system language.
        if (TrySet(std::string(Lumio::Utility::NameOf(country)), false)) {
            return;
        }
    }
    if (TrySet(Engine::Application::systemLanguage(), true)) {
        return;
    }
    if (UI::LocalizationPreset* presets = Presets()) {
        presets->SetLanguage("en");
    }
    // The fallback counts as a choice too, so later scenes do not run the search again.
    IsLocalLanguageSet().SetValue(true);
    Engine::PlayerPrefs::Save();
    Unbind();
    Engine::Object::Destroy(this);
}

bool LocalLanguageObtainer::TrySet(const std::string& code, bool bySystemLanguage) {
    UI::LocalizationPreset* presets = Presets();
    if (presets == nullptr || code.empty()) {
        return false;
    }
    // List order decides between presets that share a code. If the first lists countries A and B
    // and the second B and C, code B picks the first.
    for (const auto& reference : presets->presetManager.allPresets) {
        const UI::LanguagePreset* preset = reference.Get();
        if (preset == nullptr) {
            continue;
        }
        const auto& codes = bySystemLanguage ? preset->systemLanguages : preset->countries;
        // The comparison is exact, so a code differing only in letter case does not match.
        if (std::find(codes.begin(), codes.end(), code) == codes.end()) {
            continue;
        }
        const std::string iso = preset->Iso();
        presets->SetLanguage(iso);
        Engine::Debug::Log(bySystemLanguage
                               ? "Language is set to " + iso + " using the System Language " + code
                               : "Language is set to " + iso + " using CountryCode " + code);
        IsLocalLanguageSet().SetValue(true);
        return true;
    }
    return false;
}

} // namespace Vorn::Game::Menu
