#pragma once
// A choice among options (text and optional sprite): the caption shows the selected one; a click opens
// the option list (shown while expanded) and choosing an option selects it and closes the list.

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::UI {

class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
    ENGINE_TYPE("Engine.UI.Dropdown")
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    Dropdown() = default;
    /// Copies carry no listeners and are closed.
    Dropdown& operator=(const Dropdown& other);

    const std::vector<OptionData>& options() const { return options_; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    /// The selected index (0 with no options).
    int value() const { return value_; }
    /// Clamped to the options; onValueChanged when it changes.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    Text* captionText() const { return caption_.Get(); }
    void SetCaptionText(Text* text);
    /// The object shown while the list is open (optional).
    GameObject* listObject() const { return list_.Get(); }
    void SetListObject(GameObject* list);

    bool IsExpanded() const { return expanded_; }
    void Show();
    void Hide();
    /// Chooses an option of the open list: selects it and closes the list.
    void ChooseOption(int index);
    /// Writes the selected option's text to the caption.
    void RefreshShownValue();

    Event<int>& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& /*eventData*/) override { Show(); }
    void OnCancel(BaseEventData& /*eventData*/) override { Hide(); }

protected:
    void OnDisable() override;

private:
    void Set(int value, bool sendCallback);

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<Text> caption_;
    Ref<GameObject> list_;
    bool expanded_ = false;
    Event<int> onValueChanged_;
};

} // namespace Engine::UI
