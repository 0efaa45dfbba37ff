#include "missions/screen/MissionVisualizer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "match/GameplayConst.h"
#include "menu/SpriteProvider.h"
#include "missions/MissionExtensions.h"
#include "missions/MissionGenerator.h"
#include "missions/screen/MissionCardText.h"
#include "ui/localization/Localization.h"

#include <algorithm>

namespace Vorn::Gameplay::Missions {

MissionVisualizer& MissionVisualizer::operator=(const MissionVisualizer& other) {
    Behaviour::operator=(other);
    missionImage = other.missionImage;
    descriptionText = other.descriptionText;
    progressText = other.progressText;
    progressSliderBg = other.progressSliderBg;
    progressSlider = other.progressSlider;
    rewardTemplate = other.rewardTemplate;
    rewardSpacing = other.rewardSpacing;
    return *this;
}

const Engine::FieldTable& MissionVisualizer::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("missionImage", &MissionVisualizer::missionImage)
                                  .Field("descriptionText", &MissionVisualizer::descriptionText)
                                  .Field("progressText", &MissionVisualizer::progressText)
                                  .Field("progressSliderBg", &MissionVisualizer::progressSliderBg)
                                  .Field("progressSlider", &MissionVisualizer::progressSlider)
                                  .Field("rewardTemplate", &MissionVisualizer::rewardTemplate)
                                  .Field("rewardSpacing", &MissionVisualizer::rewardSpacing);
    return table;
}

void MissionVisualizer::Awake() {
    EnsureCreated();
}

void MissionVisualizer::EnsureCreated() {
    if (created_) {
        return;
    }
    created_ = true;
    rewardPool_.template_ = rewardTemplate.Get();
    OnCreated();
}

void MissionVisualizer::Visualize(const Lumio::Custom::Mission* mission) {
    EnsureCreated();
    if (mission == nullptr) {
        mission_.reset();
        return;
    }
    mission_ = *mission;
    const auto& m = *mission_;

    std::string description =
        MissionCardText::Description(UI::Localization::Translate(m.descriptionKey.value_or("")), m);
    if (DescriptionAppendModeIcons()) {
        description +=
            MissionCardText::ModeIcons(m, UI::Localization::Translate("Events"), [](const std::string& mode) {
                return Gameplay::GameplayConst::Modes::GetModeSpriteTag(mode);
            });
    }
    if (auto* text = descriptionText.Get()) {
        text->SetTextValue(description);
    }
    if (auto* image = missionImage.Get(); image && Game::Menu::SpriteProvider::HasInstanceCheck()) {
        image->SetSprite(Game::Menu::SpriteProvider::Inst()->GetSprite(MissionCardText::PictureId(m)));
    }
    DrawRewards();

    const bool progressShown = MissionCardText::ProgressShown(m, KeepVisibleProgressUI());
    if (auto* text = progressText.Get()) {
        text->SetTextValue(MissionCardText::ProgressText(m));
        text->gameObject()->SetActive(progressShown);
    }
    if (auto* slider = progressSlider.Get()) {
        slider->SetFillAmount(MissionExtensions::ProgressNormalized(m));
    }
    if (auto* bg = progressSliderBg.Get()) {
        bg->gameObject()->SetActive(progressShown);
    }
}

void MissionVisualizer::DrawRewards() {
    auto* icon = rewardTemplate.Get();
    if (icon == nullptr) {
        return;
    }
    icon->gameObject()->SetActive(false);
    rewardPool_.ReturnAll();
    const auto* origin = dynamic_cast<Engine::UI::RectTransform*>(icon->transform());
    const auto& rewards = mission_->rewards;
    if (!rewards) {
        return;
    }
    for (std::size_t i = 0; i < rewards->size(); ++i) {
        auto* view = rewardPool_.Get();
        view->gameObject()->SetActive(true);
        if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(view->transform()); rect && origin) {
            rect->SetAnchoredPosition(origin->anchoredPosition() + rewardSpacing * static_cast<float>(i));
        }
        const auto& reward = (*rewards)[i];
        view->SetTarget(MissionExtensions::ToTheoreticalItem(reward));
        if (reward.id && reward.id->starts_with("card_") && view->countText) {
            view->countText->SetTextValue("<sprite name=card>" + view->countText->GetTextValue());
        }
    }
}

bool MissionVisualizer::RequiredHeroesAreLocked() const {
    if (!mission_ || !mission_->heroes || mission_->heroes->empty()) {
        return false;
    }
    return std::none_of(mission_->heroes->begin(), mission_->heroes->end(),
                        [](const std::string& hero) { return MissionGenerator::IsHeroUnlocked(hero); });
}

bool MissionVisualizer::RequiredModesAreLocked() const {
    if (!mission_ || !mission_->modes || mission_->modes->empty()) {
        return false;
    }
    return std::none_of(mission_->modes->begin(), mission_->modes->end(),
                        [](const std::string& mode) { return MissionGenerator::IsModeUnlocked(mode); });
}

} // namespace Vorn::Gameplay::Missions
