#pragma once
// A reusable popup window filled at run time through a chained builder: Clear, SetTitle, AddText,
// AddImage, AddInputField, AddButton, AddCloseButtons, SetCloseTimer, Open. Content items are copies of
// the designer's templates, made beside them and destroyed when the popup closes. Each popup class T
// keeps one registered instance per single-instance kind (a second one destroys itself) and a list of
// its windows; these and LastClosedTime are reset with the engine.
//
// Missing templates are logged and skip their step; the chain goes on.

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/assets/AddressableReferences.h"
#include "foundation/assets/AddressablesExtension.h"
#include "foundation/assets/MultyUrl.h"
#include "foundation/assets/NetworkRawImage.h"
#include "foundation/core/TaskMaster.h"
#include "foundation/tools/ToolsInvoke.h"
#include "ui/PopupTypes.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIButton.h"
#include "ui/UIPopUpInputFieldBase.h"
#include "ui/UIPopupButton.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizedKey.h"
#include "ui/localization/LocalizedText.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::UI {

template <class T>
class UIPopupBase : public Engine::Behaviour, public IPopUpWindow {
public:
    /// The popup's own element when not set.
    Engine::Ref<UIAutonomeElement> uiElement;
    /// Hidden until requested.
    std::vector<Engine::Ref<UIAutonomeButton>> closeButtons;
    /// Templates, one per style.
    std::vector<Engine::Ref<UIPopupButton>> popupButtons;
    Engine::Ref<LocalizedText> titleText;
    /// Shown exactly when the title is.
    Engine::Ref<Engine::UI::RectTransform> enableOnTitle;
    Engine::Ref<LocalizedText> etalonText;
    Engine::Ref<EasyUI::NetworkExtension::NetworkRawImage> etalonNetworkRawImage;
    Engine::Ref<Engine::UI::Image> etalonSprite;
    Engine::Ref<UIPopUpInputFieldBase> inputField;
    PopUpType popUpType = PopUpType::Window;
    /// Armed by Open when no timer is; none below 0.
    float defaultCloseTimer = -1.0f;
    /// Content made since the last close.
    std::vector<Engine::Ref<Engine::Component>> spawnedObjects;
    bool hasCloseTimer = false;
    /// Game time at which the timer closes the popup.
    float closeTimestamp = 0.0f;
    /// Called when a close button is clicked, then dropped.
    Engine::Event<> onCloseListeners;

    // The registered instances of the class.
    static T* Main() { return Slot(PopUpType::Main).Get(); }
    static T* Toast() { return Slot(PopUpType::Toast).Get(); }
    static T* Notification() { return Slot(PopUpType::Notification).Get(); }
    static T* Dark() { return Slot(PopUpType::Dark).Get(); }
    static const std::vector<Engine::Ref<T>>& Windows() { return State().windows; }
    /// Real time of the last close of any popup of the class.
    static float LastClosedTime() { return State().lastClosedTime; }
    static void SetLastClosedTime(float value) { State().lastClosedTime = value; }
    static T* GetWindow(std::size_t index) {
        return index < Windows().size() ? Windows()[index].Get() : nullptr;
    }
    static T* GetWindow(PopUpType type) {
        if (type == PopUpType::Window) {
            return GetWindow(std::size_t{0});
        }
        return Slot(type).Get();
    }

    bool IsOpen() const { return uiElement && uiElement->IsVisible(); }

    /// Armed above 0.01 s of game time, disarmed otherwise.
    virtual T& SetCloseTimer(float seconds) {
        hasCloseTimer = seconds > 0.01f;
        closeTimestamp = hasCloseTimer ? Engine::Time::time() + seconds : 0.0f;
        return Self();
    }
    virtual T& SetTitle(const std::string& txtKey) { return SetTitleValue(Localization::Translate(txtKey)); }
    virtual T& SetTitle(const LocalizedKey& key) {
        return SetTitleValue(key.Value().value_or(std::string()));
    }
    /// Shows the text as it is, or hides the title for an empty one.
    virtual T& SetTitleValue(const std::string& txt) {
        if (LocalizedText* title = titleText.Get()) {
            title->SetTextValue(txt);
            title->gameObject()->SetActive(!txt.empty());
        }
        if (Engine::UI::RectTransform* extra = enableOnTitle.Get()) {
            extra->gameObject()->SetActive(!txt.empty());
        }
        return Self();
    }
    virtual T& AddText(const LocalizedKey& key) { return AddText(key.key); }
    virtual T& AddText(const std::string& txtKey) {
        if (LocalizedText* copy = Spawn(etalonText.Get())) {
            copy->SetKey(txtKey);
        }
        return Self();
    }
    virtual T& AddTextValue(const std::string& txtValue) {
        if (LocalizedText* copy = Spawn(etalonText.Get())) {
            copy->SetTextValue(txtValue);
        }
        return Self();
    }
    virtual T& AddImage(const std::string& url) {
        if (!etalonNetworkRawImage) {
            Engine::Debug::LogError("Network Raw image is not defined");
            return Self();
        }
        // The address is set before the copy wakes, so a template fetching on wake fetches it.
        EasyUI::NetworkExtension::NetworkRawImage* image = etalonNetworkRawImage.Get();
        auto* copy = Engine::Instantiate(image, image->transform()->parent());
        copy->multyUrl = SharedUtility::MultyUrl::Create(url);
        Record(copy);
        return Self();
    }
    virtual T& AddImage(std::shared_ptr<Engine::Sprite> sprite) {
        if (!etalonSprite) {
            Engine::Debug::LogError("Sprite image is not defined");
            return Self();
        }
        if (Engine::UI::Image* copy = Spawn(etalonSprite.Get())) {
            copy->SetSprite(std::move(sprite));
        }
        return Self();
    }
    /// A sprite image shown at once; its sprite follows when the asset has loaded (the reference is the
    /// caller's and must outlive the load).
    virtual T& AddImage(SharedUtility::AssetReferenceSprite& spriteReference) {
        if (!etalonSprite) {
            Engine::Debug::LogError("Sprite image is not defined");
            return Self();
        }
        Engine::UI::Image* copy = Spawn(etalonSprite.Get());
        const Engine::Ref<Engine::UI::Image> ref = copy;
        SharedUtility::AddressablesExtension::Load(
            spriteReference, Engine::Action<Engine::ContentAssetPtr>([ref](Engine::ContentAssetPtr asset) {
                if (!ref || !asset) {
                    return;
                }
                auto texture = std::make_shared<Engine::Texture2D>(2, 2);
                if (texture->LoadImage(asset->bytes)) {
                    ref->SetSprite(Engine::Sprite::Create(texture));
                }
            }));
        return Self();
    }
    /// The cleared, shown input field (focused 10 frames later when asked), or null without one.
    virtual UIPopUpInputFieldBase* AddInputField(bool activate) {
        UIPopUpInputFieldBase* field = inputField.Get();
        if (field == nullptr) {
            Engine::Debug::LogError("Input field is not defined");
            return nullptr;
        }
        field->Clear();
        field->gameObject()->SetActive(true);
        if (activate) {
            const Engine::Ref<UIPopUpInputFieldBase> ref = field;
            SharedUtility::TaskMaster::AddFrameDelayed(Engine::Action<>([ref] {
                                                           if (ref) {
                                                               ref->ActivateInputField();
                                                           }
                                                       }),
                                                       10);
        }
        return field;
    }
    virtual T& AddButton(const LocalizedKey& txtKey, Engine::Action<> action, ButtonStyle style,
                         bool closeOnClicked) {
        return AddButtonWithText(txtKey.Value().value_or(std::string()), std::move(action), style,
                                 closeOnClicked);
    }
    virtual T& AddButton(const std::string& txtKey, Engine::Action<> action, ButtonStyle style,
                         bool closeOnClicked) {
        return AddButtonWithText(Localization::Translate(txtKey), std::move(action), style, closeOnClicked);
    }
    virtual T& AddButtonWithText(const std::string& text, Engine::Action<> action, ButtonStyle style,
                                 bool closeOnClicked) {
        const auto found = std::find_if(popupButtons.begin(), popupButtons.end(),
                                        [style](const auto& r) { return r && r->style == style; });
        if (found == popupButtons.end()) {
            Engine::Debug::LogError("Button with style is not defined " + ToString(style));
            return Self();
        }
        UIPopupButton* original = found->Get();
        auto* copy = Engine::Instantiate(original, original->transform()->parent());
        Record(copy);
        copy->Initialize(this);
        copy->Generate(text, std::move(action), closeOnClicked);
        return Self();
    }
    /// All close buttons, or those at the given indexes; an index beyond the list is logged and skipped.
    virtual T& AddCloseButtons(Engine::Action<> onCloseAction, const std::vector<int>& specifyIndexes = {}) {
        AddCloseCallback(std::move(onCloseAction));
        if (specifyIndexes.empty()) {
            for (const auto& button : closeButtons) {
                if (button) {
                    button->gameObject()->SetActive(true);
                }
            }
            return Self();
        }
        for (const int index : specifyIndexes) {
            if (index < 0 || static_cast<std::size_t>(index) >= closeButtons.size()) {
                Engine::Debug::LogError("Close button index is out of range " + std::to_string(index));
                continue;
            }
            if (UIAutonomeButton* button = closeButtons[static_cast<std::size_t>(index)].Get()) {
                button->gameObject()->SetActive(true);
            }
        }
        return Self();
    }
    virtual T& AddCloseCallback(Engine::Action<> onCloseAction) {
        onCloseListeners.Add(std::move(onCloseAction));
        return Self();
    }
    /// Closes the popup, emptying one that may still show older content.
    virtual T& Clear() {
        Close();
        return Self();
    }

    /// Nothing when open; arms the default timer when none is armed; shows the window.
    void Open() override {
        if (IsOpen()) {
            return;
        }
        if (!hasCloseTimer && defaultCloseTimer >= 0.0f) {
            SetCloseTimer(defaultCloseTimer);
        }
        if (UIAutonomeElement* element = uiElement.Get()) {
            element->Show();
        }
    }
    /// Nothing when closed; destroys the content, hides the close buttons and the title, hides the window.
    void Close() override {
        if (!IsOpen()) {
            return;
        }
        SetLastClosedTime(Engine::Time::realtimeSinceStartup());
        hasCloseTimer = false;
        closeTimestamp = 0.0f;
        // Out of the popup at once; freed at the end of the frame, as a button of it may be closing it.
        for (const auto& item : spawnedObjects) {
            if (Engine::Component* component = item.Get()) {
                component->gameObject()->SetActive(false);
                Engine::Object::Destroy(component->gameObject());
            }
        }
        spawnedObjects.clear();
        for (const auto& button : closeButtons) {
            if (button) {
                button->gameObject()->SetActive(false);
            }
        }
        if (titleText) {
            SetTitleValue("");
        }
        if (UIPopUpInputFieldBase* field = inputField.Get()) {
            field->OnClose();
        }
        if (UIAutonomeElement* element = uiElement.Get()) {
            element->Hide();
        }
    }
    void OnClick() override {
        if (UIPopUpInputFieldBase* field = inputField.Get()) {
            field->OnClick();
        }
    }
    /// A close button was clicked: the close listeners run once.
    virtual void OnCloseClicked() {
        Close();
        if (UIPopUpInputFieldBase* field = inputField.Get()) {
            field->OnClose();
        }
        SharedUtility::Tools::SafeInvoke(onCloseListeners);
        onCloseListeners.Clear();
    }

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable()
                                      .Field("uiElement", &UIPopupBase::uiElement)
                                      .Field("closeButtons", &UIPopupBase::closeButtons)
                                      .Field("popupButtons", &UIPopupBase::popupButtons)
                                      .Field("titleText", &UIPopupBase::titleText)
                                      .Field("enableOnTitle", &UIPopupBase::enableOnTitle)
                                      .Field("etalonText", &UIPopupBase::etalonText)
                                      .Field("etalonNetworkRawImage", &UIPopupBase::etalonNetworkRawImage)
                                      .Field("etalonSprite", &UIPopupBase::etalonSprite)
                                      .Field("inputField", &UIPopupBase::inputField)
                                      .Field("popUpType", &UIPopupBase::popUpType)
                                      .Field("defaultCloseTimer", &UIPopupBase::defaultCloseTimer);
        return table;
    }

protected:
    UIPopupBase() = default;
    UIPopupBase& operator=(const UIPopupBase& other) {
        Behaviour::operator=(other);
        uiElement = other.uiElement;
        closeButtons = other.closeButtons;
        popupButtons = other.popupButtons;
        titleText = other.titleText;
        enableOnTitle = other.enableOnTitle;
        etalonText = other.etalonText;
        etalonNetworkRawImage = other.etalonNetworkRawImage;
        etalonSprite = other.etalonSprite;
        inputField = other.inputField;
        popUpType = other.popUpType;
        defaultCloseTimer = other.defaultCloseTimer;
        return *this;
    }

    void Awake() override {
        if (popUpType == PopUpType::Window) {
            auto& windows = State().windows;
            if (std::none_of(windows.begin(), windows.end(),
                             [this](const auto& r) { return r.Get() == this; })) {
                windows.emplace_back(&Self());
            }
        } else {
            Engine::Ref<T>& slot = Slot(popUpType);
            if (slot && slot.Get() != this) {
                Engine::Object::Destroy(gameObject());
                return;
            }
            slot = &Self();
        }
        if (!uiElement) {
            uiElement = GetComponent<UIAutonomeElement>();
        }
        for (Engine::Component* etalon : {static_cast<Engine::Component*>(etalonText.Get()),
                                          static_cast<Engine::Component*>(etalonNetworkRawImage.Get())}) {
            if (etalon != nullptr) {
                etalon->gameObject()->SetActive(false);
            }
        }
        for (const auto& button : closeButtons) {
            if (UIAutonomeButton* close = button.Get()) {
                close->onClickEvent.Add(Engine::Action<>::Bind<&UIPopupBase::OnCloseClicked>(this));
                close->gameObject()->SetActive(false);
            }
        }
    }
    void OnDestroy() override {
        if (popUpType == PopUpType::Window) {
            std::erase_if(State().windows, [this](const auto& r) { return !r || r.Get() == this; });
        } else if (Engine::Ref<T>& slot = Slot(popUpType); slot.Get() == this) {
            slot.Reset();
        }
        for (const auto& button : closeButtons) {
            if (UIAutonomeButton* close = button.Get()) {
                close->onClickEvent.Remove(Engine::Action<>::Bind<&UIPopupBase::OnCloseClicked>(this));
            }
        }
    }
    void Update() override {
        if (hasCloseTimer && IsOpen() && Engine::Time::time() > closeTimestamp) {
            Close();
        }
    }

private:
    struct Registry {
        std::array<Engine::Ref<T>, 5> slots;
        std::vector<Engine::Ref<T>> windows;
        float lastClosedTime = 0.0f;
    };
    static Registry& State() {
        static Registry registry = [] {
            Engine::Application::shuttingDown() += Engine::Action<>([] { State() = Registry{}; });
            return Registry{};
        }();
        return registry;
    }
    static Engine::Ref<T>& Slot(PopUpType type) { return State().slots[static_cast<std::size_t>(type)]; }

    T& Self() { return static_cast<T&>(*this); }

    /// A copy of a template beside it, shown and recorded; null without a template.
    template <class C>
    C* Spawn(C* original) {
        if (original == nullptr) {
            return nullptr;
        }
        C* copy = Engine::Instantiate(original, original->transform()->parent());
        copy->gameObject()->SetActive(true);
        Record(copy);
        return copy;
    }
    void Record(Engine::Component* item) {
        item->gameObject()->SetActive(true);
        spawnedObjects.emplace_back(item);
    }
};

} // namespace Vorn::UI
