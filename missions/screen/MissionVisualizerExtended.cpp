#include "missions/screen/MissionVisualizerExtended.h"

#include "engine/assets/SpriteValue.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/GameEvents.h"
#include "foundation/core/TaskMaster.h"
#include "foundation/tools/ToolsInvoke.h"
#include "match/GameplayConst.h"
#include "menu/MenuNavigation.h"
#include "menu/UIVideoDescriptionPopUp.h"
#include "missions/MissionExtensions.h"
#include "missions/MissionManager.h"
#include "missions/screen/MissionCardText.h"
#include "missions/screen/MissionRerollUI.h"
#include "missions/screen/MissionsUI.h"
#include "models/SharedCatalog.h"
#include "models/utility/CompositeFormat.h"
#include "online/CloudExtensions.h"
#include "online/LumioManager.h"
#include "online/RewardDescription.h"
#include "online/containers/Title.h"
#include "progression/battlepass/BattlePassKeyParticles.h"
#include "ui/UIPopup.h"
#include "ui/localization/LoKeys.h"
#include "ui/localization/Localization.h"

#include <algorithm>
#include <cctype>

namespace Vorn::Gameplay::Missions {

using Lumio::Shared::Models::TheoreticalItem;
using Lumio::Shared::Queries::ClaimMissionRewardRequest;
using Lumio::Shared::Queries::ClaimMissionRewardResponse;
using Networking::LumioManager;

namespace {

constexpr std::int32_t ConflictCode = 409;

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string Localized(const std::string& text) {
    std::string translated;
    return UI::Localization::TryGetLocalized(text, translated) ? translated : text;
}

std::string HeroName(const std::string& heroId) {
    if (const auto catalog = Lumio::Shared::Models::SharedCatalog::RawCatalog()) {
        for (const auto& item : *catalog) {
            if (item.id == heroId && !item.displayName.empty()) {
                return Localized(item.displayName);
            }
        }
    }
    return Localized(heroId);
}

void ShowOnCard(Engine::Component* component, bool shown) {
    if (component != nullptr) {
        component->gameObject()->SetActive(shown);
    }
}

void ShowMissionsScreen(MissionsUI* screen) {
    if (screen != nullptr && screen->uiElement) {
        screen->uiElement->Show();
    }
}

} // namespace

MissionVisualizerExtended& MissionVisualizerExtended::operator=(const MissionVisualizerExtended& other) {
    MissionVisualizer::operator=(other);
    bgImage = other.bgImage;
    goButton = other.goButton;
    goButtonImage = other.goButtonImage;
    infoButton = other.infoButton;
    rerollButton = other.rerollButton;
    buttonText = other.buttonText;
    grayscaleMaterial = other.grayscaleMaterial;
    bgDefaultColor = other.bgDefaultColor;
    bgReadyColor = other.bgReadyColor;
    bgImpossibleColor = other.bgImpossibleColor;
    buttonBgDefault = other.buttonBgDefault;
    buttonBgReady = other.buttonBgReady;
    buttonBgImpossible = other.buttonBgImpossible;
    return *this;
}

const Engine::FieldTable& MissionVisualizerExtended::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&MissionVisualizer::DesignerFields())
            .Field("bgImage", &MissionVisualizerExtended::bgImage)
            .Field("goButton", &MissionVisualizerExtended::goButton)
            .Field("goButtonImage", &MissionVisualizerExtended::goButtonImage)
            .Field("infoButton", &MissionVisualizerExtended::infoButton)
            .Field("rerollButton", &MissionVisualizerExtended::rerollButton)
            .Field("buttonText", &MissionVisualizerExtended::buttonText)
            .Field("bgDefaultColor", &MissionVisualizerExtended::bgDefaultColor)
            .Field("bgReadyColor", &MissionVisualizerExtended::bgReadyColor)
            .Field("bgImpossibleColor", &MissionVisualizerExtended::bgImpossibleColor)
            .Field("buttonBgDefault", &MissionVisualizerExtended::buttonBgDefault)
            .Field("buttonBgReady", &MissionVisualizerExtended::buttonBgReady)
            .Field("buttonBgImpossible", &MissionVisualizerExtended::buttonBgImpossible);
    return table;
}

void MissionVisualizerExtended::OnCreated() {
    const Engine::Ref<MissionVisualizerExtended> self = this;
    if (auto* button = goButton.Get()) {
        button->onClickEvent.Add([self] {
            if (self) {
                self->OnGoClicked();
            }
        });
    }
    if (auto* button = rerollButton.Get()) {
        button->onClickEvent.Add([self] {
            if (self) {
                self->OnRerollClicked();
            }
        });
    }
    if (auto* button = infoButton.Get()) {
        button->onClickEvent.Add([self] {
            if (self) {
                self->OnInfoClicked();
            }
        });
    }
}

void MissionVisualizerExtended::Visualize(const Lumio::Custom::Mission* mission) {
    MissionVisualizer::Visualize(mission);
    if (!mission_) {
        return;
    }
    const auto& m = *mission_;
    const bool finished = MissionExtensions::IsFinished(m);
    if (auto* text = buttonText.Get()) {
        text->SetTextValue(UI::Localization::Translate(finished ? "Claim" : "GO!"));
    }
    ShowOnCard(infoButton.Get(), m.video && !m.video->empty());
    IsImpossible = RequiredHeroesAreLocked() || RequiredModesAreLocked();

    auto* picture = missionImage.Get();
    auto* bg = bgImage.Get();
    auto* button = goButtonImage.Get();
    if (IsImpossible) {
        if (picture) {
            picture->SetMaterial(grayscaleMaterial);
        }
        if (bg) {
            bg->SetColor(bgImpossibleColor);
        }
        if (button) {
            button->SetSprite(buttonBgImpossible);
        }
    } else {
        if (picture) {
            picture->SetMaterial(nullptr);
        }
        if (bg) {
            bg->SetColor(finished ? bgReadyColor : bgDefaultColor);
        }
        if (button) {
            button->SetSprite(finished ? buttonBgReady : buttonBgDefault);
        }
    }
    UpdateRerollButton();
}

void MissionVisualizerExtended::UpdateRerollButton() {
    auto* button = rerollButton.Get();
    if (button == nullptr || !mission_) {
        return;
    }
    const MissionsUI* screen = Screen();
    const bool toggleOn = screen && screen->rerollToggle && screen->rerollToggle->IsOn();
    ShowOnCard(button, MissionCardText::RerollShown(*mission_, IsImpossible, toggleOn));
}

void MissionVisualizerExtended::OnGoClicked() {
    if (!mission_) {
        return;
    }
    if (MissionExtensions::IsFinished(*mission_)) {
        ClaimReward();
        return;
    }
    if (RequiredHeroesAreLocked()) {
        ShowHeroHint();
        return;
    }
    if (RequiredModesAreLocked()) {
        ShowModeHint();
        return;
    }
    if (MissionsUI* screen = Screen()) {
        screen->GoClicked(this);
    }
}

void MissionVisualizerExtended::ShowHeroHint() {
    UI::UIPopup* popup = UI::UIPopup::Notification();
    if (popup == nullptr) {
        return;
    }
    const std::string name =
        "<color=#F7D621><b>" + Upper(HeroName(mission_->heroes->front())) + "</b></color>";
    popup->Clear();
    popup->SetTitleValue(
        Lumio::Utility::CompositeFormat::Format(UI::Localization::Translate("#need_to_unlock_X_hero"), name)
            .ValueOr(name));
    popup->Open();
}

void MissionVisualizerExtended::ShowModeHint() {
    UI::UIPopup* popup = UI::UIPopup::Notification();
    if (popup == nullptr) {
        return;
    }
    const std::string& mode = mission_->modes->front();
    const std::string tag = GameplayConst::Modes::GetModeSpriteTag(mode);
    const auto* item =
        Networking::CloudExtensions::FindItem(Networking::Title::TrophyRoad().Value, "game_event_", mode);
    const std::int32_t trophies = item ? item->requiredTrophies : 0;
    const std::string name = "<color=#F7D621><b>" + tag + Upper(Localized(mode)) + tag + "</b></color>";
    popup->Clear();
    popup->SetTitleValue(
        Lumio::Utility::CompositeFormat::Format(UI::Localization::Translate("#need_to_unlock_X_mode"), name)
            .ValueOr(name) +
        "<br><sprite name=trophy>" + std::to_string(trophies));
    popup->SetCloseTimer(ModeHintCloseSeconds);
    popup->Open();
}

void MissionVisualizerExtended::ClaimReward() {
    if (!mission_) {
        return;
    }
    const Lumio::Custom::Mission mission = *mission_;
    gameObject()->SetActive(false);

    MissionManager* manager = MissionManager::HasInstanceCheck() ? MissionManager::Inst() : nullptr;
    MissionContainer* container = manager ? manager->FindContainer(mission.id) : nullptr;
    if (container == nullptr) {
        Engine::Debug::LogError("Unable to find the container of mission " + std::to_string(mission.id));
        ShowAgain();
        return;
    }
    const std::string saveKey = container->SaveKey;
    // The backend pays only a finished mission it finds in the stored set.
    manager->Save({saveKey});

    ClaimMissionRewardRequest request;
    request.trackerId = mission.tracker;
    request.rewards = std::vector<TheoreticalItem>{};
    if (mission.rewards) {
        for (const auto& reward : *mission.rewards) {
            request.rewards->push_back(MissionExtensions::ToTheoreticalItem(reward));
        }
    }
    const bool keyFlow = request.rewards->size() == 1 && request.rewards->front().id == "KE";
    if (keyFlow) {
        const std::int32_t amount = request.rewards->front().amount;
        const Engine::Ref<MissionVisualizerExtended> self = this;
        SharedUtility::TaskMaster::AddFrameDelayed(
            Engine::Action<>([self, amount] {
                auto* flow = Engine::FindObjectOfType<Game::Menu::BattlePassKeyParticles>();
                if (flow == nullptr || !self || !self->goButton) {
                    return;
                }
                const auto p = self->goButton->transform()->position();
                flow->Play(amount, Engine::Vector2{p.x, p.y});
            }),
            3);
    } else if (Game::Menu::MenuNavigation::HasInstanceCheck()) {
        Game::Menu::MenuNavigation::Inst()->ShowProcessing(ProcessingTimeOut);
    }

    if (!LumioManager::HasInstanceCheck()) {
        ShowAgain();
        return;
    }
    const Engine::Ref<MissionVisualizerExtended> self = this;
    const std::int32_t missionId = mission.id;
    ClaimMissionRewardRequest sent = request;
    const bool sentNow = LumioManager::Inst()->Client.Inventory.ClaimMissionReward.Execute(
        std::move(request),
        [self, sent, missionId, saveKey, keyFlow](const ClaimMissionRewardResponse& response) {
            OnClaimAnswered(self, sent, missionId, saveKey, keyFlow, response);
        },
        [self, missionId](const ClaimMissionRewardRequest&,
                          const Lumio::Messaging::InternalMessages::ErrorResponse& error) {
            if (error.code == ConflictCode) {
                // Already paid: the mission must not stay claimable.
                RemoveClaimed(missionId);
            } else if (self) {
                self->ShowAgain();
            }
        });
    if (!sentNow) {
        // Not even sent: the mission stays and its card comes back.
        ShowAgain();
    }
}
void MissionVisualizerExtended::OnClaimAnswered(const Engine::Ref<MissionVisualizerExtended>& self,
                                                const ClaimMissionRewardRequest& request,
                                                std::int32_t missionId, const std::string& saveKey,
                                                bool keyFlow, const ClaimMissionRewardResponse& response) {
    MissionsUI* screen = self ? self->Screen() : nullptr;
    ShowMissionsScreen(screen);
    if (!response.claimedItems || response.claimedItems->empty()) {
        // Nothing granted: the mission stays and can be claimed again.
        if (UI::UIPopup* toast = UI::UIPopup::Toast()) {
            toast->Clear();
            toast->SetTitle(UI::LoKeys::Error);
            toast->Open();
        }
        if (self) {
            self->ShowAgain();
        }
        return;
    }
    RemoveClaimed(missionId);
    const auto& items = *response.claimedItems;
    if (keyFlow) {
        if (LumioManager::HasInstanceCheck() && request.rewards) {
            LumioManager::Inst()->Inventory.ModifyItemAmountsLocally(*request.rewards);
        }
    } else {
        const Engine::Ref<MissionsUI> screenRef = screen;
        Game::RewardDescription::Create(items)
            .SetSkipSummary(true)
            .SetCallback(Engine::Action<>([screenRef] { ShowMissionsScreen(screenRef.Get()); }))
            .Reward();
    }
    SharedUtility::Tools::SafeInvoke(Game::GameEvents::OnMissionRewardClaimed, saveKey,
                                     request.trackerId.value_or(""), items);
}

void MissionVisualizerExtended::RemoveClaimed(std::int32_t missionId) {
    if (!MissionManager::HasInstanceCheck()) {
        return;
    }
    MissionManager* manager = MissionManager::Inst();
    MissionContainer* container = manager->FindContainer(missionId);
    if (container == nullptr) {
        return;
    }
    auto& missions = container->Missions();
    missions.erase(std::remove_if(missions.begin(), missions.end(),
                                  [missionId](const Lumio::Custom::Mission& m) { return m.id == missionId; }),
                   missions.end());
    manager->Save({container->SaveKey});
    container->RaiseOnUpdated();
}

void MissionVisualizerExtended::ShowAgain() {
    gameObject()->SetActive(true);
    if (mission_) {
        const Lumio::Custom::Mission mission = *mission_;
        Visualize(&mission);
    }
}

void MissionVisualizerExtended::OnRerollClicked() {
    MissionsUI* screen = Screen();
    if (screen != nullptr && screen->reroll) {
        screen->reroll->Visualize(this);
    }
}

void MissionVisualizerExtended::OnInfoClicked() {
    if (!mission_ || !mission_->video) {
        return;
    }
    if (auto* popup = Game::Menu::UIVideoDescriptionPopUp::Main()) {
        popup->Clear();
        popup->SetVideo(*mission_->video);
        popup->AddCloseButtons({});
        popup->Open();
    }
}

} // namespace Vorn::Gameplay::Missions
