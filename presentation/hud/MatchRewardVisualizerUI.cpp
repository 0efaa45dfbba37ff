/*
 * Builds the row in two stages: the Add methods gather ids and amounts in Items, and Visualize
 * draws that list with pooled copies of the template. Drawing leaves Items as it is, so amounts
 * added later go on top of those already shown, while Visualize(values) replaces the whole list
 * first.
 */
#include "presentation/hud/MatchRewardVisualizerUI.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "presentation/hud/MatchResultItemUI.h"

#include <algorithm>

namespace Vorn::Gameplay::Hud {

const Engine::FieldTable& MatchRewardVisualizerUI::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("template", &MatchRewardVisualizerUI::template_);
    return table;
}

MatchRewardVisualizerUI& MatchRewardVisualizerUI::operator=(const MatchRewardVisualizerUI& other) {
    Engine::Behaviour::operator=(other);
    template_ = other.template_;
    return *this;
}

void MatchRewardVisualizerUI::Awake() {
    Init();
}

// Runs from Awake and again before each draw, so a row drawn before it wakes still has a pool. An
// existing pool is replaced only if it was made without a template and one is set now.
void MatchRewardVisualizerUI::Init() {
    if (MatchResultItemUI* original = template_.Get()) {
        original->gameObject()->SetActive(false);
    }
    // A row woken before its template was given makes its pool once it has one.
    if (pool_ == nullptr || (!pool_->template_ && template_)) {
        pool_ = std::make_unique<TemplatePoolExtended<MatchResultItemUI>>(template_.Get());
    }
}

void MatchRewardVisualizerUI::AddItem(const std::string& id, std::int32_t amount) {
    const auto found =
        std::find_if(Items.begin(), Items.end(), [&id](const auto& entry) { return entry.first == id; });
    // The linear search keeps first-added order: adding A 5, B 2, A 3 leaves A 8, B 2.
    if (found != Items.end()) {
        found->second += amount;
    } else {
        Items.emplace_back(id, amount);
    }
}

void MatchRewardVisualizerUI::AddItems(
    const std::optional<std::vector<Lumio::Shared::Models::TheoreticalItem>>& items) {
    if (!items) {
        return;
    }
    for (const auto& item : *items) {
        AddItem(item.id, item.amount);
    }
}

void MatchRewardVisualizerUI::AddItems(const std::map<std::string, std::int32_t>& items) {
    for (const auto& [id, amount] : items) {
        AddItem(id, amount);
    }
}

void MatchRewardVisualizerUI::Visualize() {
    Visualize(Items);
}

void MatchRewardVisualizerUI::Visualize(const ItemList& values) {
    Init();
    pool_->ReturnAll();
    // The overload without arguments passes Items itself, which needs no copy.
    if (&values != &Items) {
        Items = values;
    }
    if (Items.empty()) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    for (const auto& [id, amount] : Items) {
        MatchResultItemUI* item = pool_->Get();
        if (item == nullptr) {
            return;
        }
        item->SetSpriteId(id).SetCount(amount);
        item->gameObject()->SetActive(true);
    }
}

const std::vector<Engine::Ref<MatchResultItemUI>>& MatchRewardVisualizerUI::Shown() const {
    // Gives callers a valid empty list to refer to before the pool exists.
    static const std::vector<Engine::Ref<MatchResultItemUI>> none;
    return pool_ != nullptr ? pool_->Spawned : none;
}

} // namespace Vorn::Gameplay::Hud
