#pragma once
// The stand-in backend in this process, the player "A" whose screens are under test (the scene's backend
// manager, signed in, with the popups), and other players as backend managers of their own on their own
// connections (no screens), pumped every frame. Rows and labels are built in code.

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "foundation/storage/LocalData.h"
#include "foundation/storage/SecureCipher.h"
#include "foundation/storage/SecurePrefsSettings.h"
#include "online/tests/EndToEndFixture.h"
#include "ui/NotificationTagManager.h"
#include "ui/UIButton.h"
#include "ui/UICanvas.h"
#include "ui/UIElement.h"
#include "ui/UIPopUpInputFieldBase.h"
#include "ui/UIPopupButton.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <list>
#include <memory>
#include <string>

namespace Vorn::Game::Menu::Testing {

class SocialScreenFixture : public Networking::Testing::EndToEndFixture {
protected:
    SocialScreenFixture() {
        Engine::Time::SetUtcClock([this] { return now; });
        // The game's own settings of the enciphered store, as at start-up.
        EXPECT_TRUE(SharedUtility::SecurePrefsSettings::Load());
        Engine::GameObject::Create("UICanvas")->AddComponent<UI::UICanvas>();
        MakePopups();
        Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/Popups/Dark"));
        StoreEndpoint();
        pump = [this] {
            for (auto& peer : peers) {
                peer->Client.Update();
            }
            if (backend) {
                backend->Update();
            }
        };
        a = MakeSigningInManager("social-device-a");
        EXPECT_TRUE(StepUntil([&] { return SignedIn(a) && a->IsReady.Value; }));
    }

    ~SocialScreenFixture() override {
        for (auto& peer : peers) {
            peer->Friends.Destroy();
            peer->Teams.Destroy();
            peer->Rooms.Destroy();
            peer->Error.Destroy();
            peer->User.Destroy();
            peer->Inventory.Destroy();
            peer->Client.Client.Disconnect();
        }
        peers.clear();
        SharedUtility::SecureCipher::Clear();
    }

    /// Another player, connected and signed in by device id.
    Networking::LumioManager& AddPeer(const std::string& deviceId) {
        auto& manager = *peers.emplace_back(std::make_unique<Networking::LumioManager>());
        manager.User.SetUp(&manager);
        manager.Inventory.SetUp(&manager);
        manager.Friends.SetUp(&manager);
        manager.Teams.SetUp(&manager);
        manager.Rooms.SetUp(&manager);
        manager.Error.SetUp(&manager);
        manager.Client.Start("127.0.0.1", backend->Port());
        EXPECT_TRUE(StepUntil([&] { return manager.Client.Client.Connected(); }));
        Lumio::Shared::Queries::LogInWithDeviceIDRequest request;
        request.deviceId = deviceId;
        request.createAccount = true;
        manager.Client.Auth.LogIn(std::move(request));
        EXPECT_TRUE(StepUntil([&] { return manager.Client.Auth.IsLoggedIn(); }));
        return manager;
    }

    static std::string Id(const Networking::LumioManager& manager) { return manager.Client.Auth.UserId(); }

    /// Both players friends on the backend and in both friend modules.
    void MakeFriends(Networking::LumioManager& one, Networking::LumioManager& two) {
        one.Friends.AddFriend(Id(two));
        StepFor(0.2f, 0.02f);
        two.Friends.AddFriend(Id(one));
        ASSERT_TRUE(StepUntil([&] { return two.Friends.Profiles.contains(Id(one)); }));
        Lumio::Custom::FriendResponseMessage accepted;
        accepted.accepted = true;
        two.Friends.SendFriendResponseMessage(Id(one), accepted);
        ASSERT_TRUE(StepUntil([&] { return one.Friends.Profiles.contains(Id(two)); }));
    }

public:
    /// A text-mesh label under `parent`.
    static UI::LocalizedTextMesh* MakeText(const std::string& name, Engine::GameObject* parent) {
        auto* object = Engine::GameObject::Create(name);
        object->transform()->SetParent(parent->transform(), false);
        auto* label = object->AddComponent<Engine::UI::Text>();
        auto* mesh = object->AddComponent<UI::LocalizedTextMesh>();
        mesh->textMesh = label;
        return mesh;
    }

    /// A screen element of the fixture's canvas, hidden, in a group of its own.
    static UI::UIElement* MakeElement(const std::string& name) {
        static std::int32_t nextId = 79000;
        auto* object = Engine::GameObject::Create(name);
        auto* element = object->AddComponent<UI::UIElement>();
        element->mID = ++nextId;
        element->group = element->mID;
        element->elementName = name;
        UI::UICanvas::AddUIElement(element);
        element->SetState(UI::ElementState::InVisiable);
        object->SetActive(false);
        return element;
    }

    static UI::UIButton* MakeButton(const std::string& name, Engine::GameObject* parent = nullptr) {
        auto* object = Engine::GameObject::Create(name);
        if (parent != nullptr) {
            object->transform()->SetParent(parent->transform(), false);
        }
        return object->AddComponent<UI::UIButton>();
    }

protected:
    bool Logged(Engine::LogType type, const std::string& message) const {
        for (const std::string& line : log.Messages(type)) {
            if (line.find(message) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    /// Clicks the button of the popup with that label; false when there is none.
    static bool Click(UI::UIPopup* popup, const std::string& label) {
        for (const auto& spawned : popup->spawnedObjects) {
            if (auto* button = dynamic_cast<UI::UIPopupButton*>(spawned.Get());
                button && button->labelText && button->labelText->GetTextValue() == label) {
                button->OnClick();
                return true;
            }
        }
        return false;
    }

    /// Types into the dark popup's field and confirms; the field hands the text on a frame later.
    void Type(const std::string& text) {
        UI::UIPopup* dark = UI::UIPopup::Dark();
        ASSERT_TRUE(dark && dark->inputField);
        dark->inputField->SetText(text);
        // The popup's one button confirms the field and closes the popup.
        for (const auto& spawned : dark->spawnedObjects) {
            if (auto* button = dynamic_cast<UI::UIPopupButton*>(spawned.Get())) {
                button->OnClick();
                break;
            }
        }
        Frame(0.02f);
        Frame(0.02f);
    }

    static std::string DarkText() {
        const UI::UIPopup* dark = UI::UIPopup::Dark();
        return dark && dark->inputField ? dark->inputField->Text() : std::string();
    }

    static int Badge(UI::NotificationTag tag) { return UI::NotificationTagManager::GetValue(tag, 0); }

    std::int64_t now = 1'800'000'000'000;
    Networking::LumioManager* a = nullptr;
    std::list<std::unique_ptr<Networking::LumioManager>> peers;
};

} // namespace Vorn::Game::Menu::Testing
