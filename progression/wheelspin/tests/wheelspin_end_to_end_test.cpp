// The menu wheel against the stand-in backend: the dealt wheel's free first spin and a gem spin land on the
// backend's slots, each prize reaches the inventory once, and once the day's spins are used the buy
// buttons stay hidden until the backend's next day deals a new wheel.
#include "WheelScreenBuilder.h"
#include "engine/assets/EngineTypes.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/assets/FoundationAssetTypes.h"
#include "foundation/storage/SecurePrefsSettings.h"
#include "lumio/schema/AdminMessages.h"
#include "menu/MenuRegistration.h"
#include "menu/collection/CollectionRegistration.h"
#include "online/tests/EndToEndFixture.h"
#include "progression/rewards/RewardsRegistration.h"
#include "progression/store/StoreRegistration.h"
#include "progression/wheelspin/Wheelspin3DScene.h"
#include "progression/wheelspin/WheelspinRegistration.h"
#include "ui/UITypes.h"
#include "ui/localization/LocalizationTypes.h"

#include <chrono>
#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Game::Menu::Testing {
namespace {

using Lumio::Shared::Models::Token;
using Lumio::Shared::Queries::PurchaseWheelspinRequest;

constexpr std::int64_t DayMs = 86'400'000;

class WheelspinEndToEndTest : public Networking::Testing::EndToEndFixture {
protected:
    WheelspinEndToEndTest() {
        SharedUtility::SecurePrefsSettings::Load();
        Engine::RegisterEngineTypes();
        UI::RegisterLocalizationTypes();
        SharedUtility::RegisterFoundationAssetTypes();
        UI::RegisterUITypes();
        RegisterMenuTypes();
        RegisterCollectionTypes();
        RegisterRewardsTypes();
        RegisterStoreTypes();
        RegisterWheelspinTypes();
        // The backend and the phone share one clock the test can move to the next day.
        clock = std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::system_clock::now().time_since_epoch())
                    .count();
        Engine::Time::SetUtcClock([this] { return clock; });
        StopBackend();
        Lumio::Backend::LumioBackendConfig config{folder.Path() + "/backend.sqlite", Settings()};
        config.settings.contentDir = contentDir;
        auto created = Lumio::Backend::LumioBackend::Create(config, [this] { return clock; });
        EXPECT_TRUE(created);
        backend = std::move(created).Value();
        EXPECT_TRUE(backend->Start(0, "127.0.0.1"));
    }
    ~WheelspinEndToEndTest() override { Engine::PlayerPrefs::DeleteAll(); }

    Networking::LumioManager* SignIn() {
        StoreEndpoint();
        Networking::LumioManager* signedIn = MakeSigningInManager("wheel-spinner");
        EXPECT_TRUE(StepUntil([signedIn] { return signedIn->IsReady.Value; }));
        return signedIn;
    }

    /// Today's wheel as the test deals it: coin prizes of 100 .. 800, a free spin on slot 3, then a spin on
    /// slot 6 for 10 gems (no adverts); the player holds 50 gems and 1000 coins.
    void SignInWithDealtWheel(std::vector<Lumio::Shared::Models::WheelspinResult> results = {{3, 0, 0},
                                                                                             {6, 10, -1}}) {
        manager = SignIn();
        validUntil = (clock / DayMs + 1) * DayMs;
        Administer(manager->Client.Auth.UserId(), [this, &results](Lumio::Admin::UserExport& user) {
            user.inventory->currency["GE"] = 50;
            user.inventory->currency["CO"] = 1000;
            auto& wheel = user.data->wheelspin;
            wheel = {};
            wheel.enabled = true;
            for (int i = 0; i < 8; ++i) {
                wheel.slots.push_back({"CO", "currency", 100 * (i + 1)});
            }
            wheel.results = results;
            wheel.resultIndex = 0;
            wheel.utcValidUntil = validUntil;
        });
        Engine::Object::DestroyImmediate(manager->gameObject());
        Frame(0.02f);
        manager = SignIn();
        backend->Host().Server().Messages().AddListener<PurchaseWheelspinRequest>(
            [this](const std::int32_t&, const PurchaseWheelspinRequest& r) { tokens.push_back(r.token); });
    }

    /// Turns the armed wheel and waits until its prize has been handed over.
    void SpinAndCollect() {
        ASSERT_GE(screen->TargetSlot(), 0);
        screen->Spin(10.0f);
        ASSERT_TRUE(screen->IsSpinning());
        StepFor(10.0f / 2.5f + 1.5f, 0.02f);
        EXPECT_EQ(screen->TargetSlot(), -1);
    }

    static bool Shown(const Engine::Component* c) { return c->gameObject()->activeSelf(); }

    std::int64_t clock = 0;
    std::int64_t validUntil = 0;
    Networking::LumioManager* manager = nullptr;
    WheelspinController* screen = nullptr;
    std::vector<Token> tokens;
};

TEST_F(WheelspinEndToEndTest, SpinsLandOnTheBackendsSlotsAndEachPrizeArrivesOnce) {
    SignInWithDealtWheel();
    ASSERT_EQ(manager->Inventory.Coins.Value, 1000);
    screen = WheelScreenBuilder::Make();
    EXPECT_TRUE(Shown(screen->freeSpinButton.Get()));
    EXPECT_FALSE(Shown(screen->gemsButton.Get()));
    EXPECT_FALSE(Shown(screen->adButton.Get()));

    // The free spin is bought with gems at no price.
    screen->freeSpinButton->Press();
    ASSERT_TRUE(StepUntil([this] { return screen->TargetSlot() >= 0; }));
    EXPECT_EQ(tokens, std::vector<Token>{Token::GE});
    EXPECT_EQ(screen->TargetSlot(), 3);
    EXPECT_TRUE(screen->spinButton->Interactable());
    EXPECT_FALSE(Shown(screen->closeButton.Get()));
    SpinAndCollect();
    EXPECT_EQ(manager->Inventory.Coins.Value, 1400);
    EXPECT_FALSE(screen->slots[3]->Target) << "the won slot stays empty";

    // The next spin costs 10 gems, taken locally at the press and by the backend once.
    ASSERT_TRUE(Shown(screen->gemsButton.Get()));
    EXPECT_EQ(screen->gemsButton->Price(), 10.0f);
    EXPECT_FALSE(Shown(screen->freeSpinButton.Get()));
    screen->gemsButton->Press();
    EXPECT_EQ(manager->Inventory.Gems.Value, 40);
    ASSERT_TRUE(StepUntil([this] { return screen->TargetSlot() >= 0; }));
    EXPECT_EQ(screen->TargetSlot(), 6) << "the backend's slot";
    SpinAndCollect();
    StepFor(1.0f, 0.05f);
    EXPECT_EQ(manager->Inventory.Coins.Value, 1400 + 700) << "added once";
    EXPECT_EQ(tokens, (std::vector<Token>{Token::GE, Token::GE}));

    // The day's spins are used: no buy button, the close button back.
    EXPECT_FALSE(Shown(screen->freeSpinButton.Get()));
    EXPECT_FALSE(Shown(screen->gemsButton.Get()));
    EXPECT_FALSE(Shown(screen->adButton.Get()));
    EXPECT_TRUE(Shown(screen->closeButton.Get()));

    // The backend holds what the mirror shows.
    screen->OnSceneDestroy();
    Engine::Object::DestroyImmediate(screen->gameObject());
    Engine::Object::DestroyImmediate(manager->gameObject());
    Frame(0.02f);
    manager = SignIn();
    EXPECT_EQ(manager->Inventory.Coins.Value, 2100);
    EXPECT_EQ(manager->Inventory.Gems.Value, 40);
    ASSERT_TRUE(manager->User.Data.Value);
    EXPECT_EQ(manager->User.Data.Value->wheelspin.resultIndex, 2);

    // Still the same day: the screen shows no buy button, however often it is shown.
    screen = WheelScreenBuilder::Make();
    screen->uiElement->Hide();
    screen->uiElement->Show();
    StepFor(0.5f, 0.05f);
    EXPECT_FALSE(Shown(screen->freeSpinButton.Get()) || Shown(screen->gemsButton.Get()) ||
                 Shown(screen->adButton.Get()));

    // The backend's next day: showing the screen fetches the new wheel, whose first spin is offered.
    clock = validUntil + 1000;
    screen->uiElement->Hide();
    screen->uiElement->Show();
    ASSERT_TRUE(StepUntil([this] {
        return manager->User.Data.Value &&
               manager->User.Data.Value->wheelspin.utcValidUntil == validUntil + DayMs;
    }));
    Frame(0.02f);
    EXPECT_TRUE(Shown(screen->freeSpinButton.Get()) || Shown(screen->gemsButton.Get()) ||
                Shown(screen->adButton.Get()));
    EXPECT_EQ(manager->User.Data.Value->wheelspin.resultIndex, 0);
}

// The 3D wheel on the same road: a gem spin arms the backend's slot, the wheel lands there, the scene closes
// for the presentation and opens again with the slot emptied, and the prize arrives once.
TEST_F(WheelspinEndToEndTest, TheSceneWheelLandsOnTheBackendsSlotAndItsPrizeArrivesOnce) {
    SignInWithDealtWheel({{5, 10, -1}, {1, 20, 2}});
    Wheelspin3DScene::Open();
    Wheelspin3DScene* scene = Wheelspin3DScene::Inst();
    if (scene == nullptr) {
        for (const auto& line : log.Messages(Engine::LogType::Error)) {
            ADD_FAILURE() << line;
        }
    }
    ASSERT_NE(scene, nullptr);
    Frame(0.02f);
    ASSERT_TRUE(Shown(scene->gemsButton.Get()));
    EXPECT_FALSE(Shown(scene->adButton.Get())) << "no adverts for this spin";
    scene->gemsButton->confirmPurchase = false;
    scene->gemsButton->Press();
    EXPECT_EQ(manager->Inventory.Gems.Value, 40);
    ASSERT_TRUE(StepUntil([scene] { return scene->TargetSlot() >= 0; }));
    EXPECT_EQ(tokens, std::vector<Token>{Token::GE});
    EXPECT_EQ(scene->TargetSlot(), 5) << "the backend's slot";
    scene->wheel->Release(8.0f);
    ASSERT_TRUE(scene->wheel->IsSpinning());
    StepFor(8.0f / 2.5f + 1.5f, 0.02f);
    EXPECT_EQ(scene->TargetSlot(), -1);
    EXPECT_TRUE(Wheelspin3DScene::IsOpen()) << "open again once the presentation ended";
    EXPECT_FALSE(scene->Slots[5]->Target.has_value());
    StepFor(1.0f, 0.05f);
    EXPECT_EQ(manager->Inventory.Coins.Value, 1000 + 600) << "added once";
    ASSERT_TRUE(Shown(scene->gemsButton.Get())) << "the next spin is offered";
    EXPECT_EQ(scene->gemsButton->Price(), 20.0f);
    EXPECT_TRUE(Shown(scene->adButton.Get()));
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
