/*
 * Checks how a settings provider chooses between the values set on the weapon and a record in the
 * shared catalog. The fixture publishes a catalog with one test weapon, then puts a provider on
 * the weapon template and copies it; the copy looks up its weapon's id and its key. A missing
 * weapon, a missing key or an unreadable document leaves the provider's own values in force. The
 * catalog has to be published before the copy is made or updated, because that is when the record
 * is read.
 */
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "models/CatalogItem.h"
#include "models/SharedCatalog.h"
#include "paint/weapons/PaintWeaponSettingsProviders.h"
#include "paint/weapons/tests/WeaponWorld.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay::Weapons {
namespace {

using Lumio::Shared::Models::CatalogItem;
using Lumio::Shared::Models::SharedCatalog;

class SettingsProviderTest : public Testing::WeaponWorld {
protected:
    void SetUp() override {
        WeaponWorld::SetUp();
        // The test weapon is added to the game's own catalog because Update is handed the complete
        // list, not a single entry.
        auto catalog = Super::Testing::GameCatalog();
        CatalogItem weapon;
        weapon.id = "pw_test";
        weapon.itemClass = "paint_weapon";
        // Each settings document is itself a string of JSON inside the JSON, hence the escaped
        // quotes. The aim document parses as JSON but has an array where a number belongs, which
        // makes it unreadable as settings.
        weapon.customData = R"({"rarity":"Common","settings":{)"
                            R"("bullet":"{\"velocity\":50}",)"
                            R"("slow_bullet":"{\"velocity\":7,\"gravity\":-2}",)"
                            R"("aim":"{\"maxRaycastDistance\": [1]}"}})";
        catalog.push_back(weapon);
        ASSERT_TRUE(SharedCatalog::Update(std::move(catalog)));
    }

    template <class P>
    P* ProvidedBy(const std::string& weaponId, const std::string& customKey = "") {
        // Id and key are set on the template before it is copied, so the copy has them from the
        // start. The result belongs to the copy; the template keeps its own provider. An empty
        // customKey selects the provider's built-in key.
        weaponTemplate->GetComponent<PaintWeapon>()->id = weaponId;
        auto* provider = weaponTemplate->AddComponent<P>();
        provider->useCustomKey = !customKey.empty();
        provider->customKey = customKey;
        Engine::GameObject* copy = Engine::Instantiate(weaponTemplate);
        return copy->GetComponent<P>();
    }
};

TEST_F(SettingsProviderTest, TheCatalogRecordUnderTheKeyReplacesTheDesignersWhole) {
    struct Case {
        const char* weaponId;
        const char* customKey;
        float velocity;
        float gravity;
    };
    // The default record names only a velocity, so gravity is expected at its default. The slow
    // one names both and replaces both.
    const BulletSettings designer{};
    for (const Case& c :
         {Case{"pw_test", "", 50.0f, designer.gravity}, Case{"pw_test", "slow_bullet", 7.0f, -2.0f},
          Case{"pw_test", "no_such_key", designer.velocity, designer.gravity},
          Case{"pw_not_in_catalog", "", designer.velocity, designer.gravity}}) {
        auto* provider = ProvidedBy<PaintWeaponBulletSettingsProvider>(c.weaponId, c.customKey);
        ASSERT_NE(provider, nullptr);
        EXPECT_FLOAT_EQ(provider->Settings().velocity, c.velocity) << c.weaponId << " " << c.customKey;
        EXPECT_FLOAT_EQ(provider->Settings().gravity, c.gravity) << c.weaponId << " " << c.customKey;
        // Without this the template would gather one provider per case, and looking one up on the
        // next copy could return that of an earlier case.
        Engine::Object::DestroyImmediate(weaponTemplate->GetComponent<PaintWeaponBulletSettingsProvider>());
    }
}

TEST_F(SettingsProviderTest, AnUnreadableDocumentIsLoggedWithKeyAndWeaponAndTheDesignersValuesStay) {
    Engine::Testing::LogCapture log;
    auto* provider = ProvidedBy<PaintWeaponAimSettingsProvider>("pw_test");
    ASSERT_NE(provider, nullptr);
    EXPECT_FLOAT_EQ(provider->Settings().maxRaycastDistance, AimSettings{}.maxRaycastDistance);
    const auto errors = log.Messages(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Paint weapon pw_test: settings \"aim\" cannot be read"), std::string::npos)
        << errors[0];
}

TEST_F(SettingsProviderTest, AProviderWithoutAWeaponKeepsItsRecordAndReadsItOnceJoined) {
    auto* provider =
        Engine::GameObject::Create("loose provider")->AddComponent<PaintWeaponBulletSettingsProvider>();
    // With no weapon there is no id to look up, so the update reports false and the values stay at
    // their defaults. The same call succeeds below once a weapon is set.
    EXPECT_FALSE(provider->UpdateSettings());
    EXPECT_FLOAT_EQ(provider->Settings().velocity, BulletSettings{}.velocity);

    weaponTemplate->GetComponent<PaintWeapon>()->id = "pw_test";
    provider->SetWeapon(weaponTemplate->GetComponent<PaintWeapon>());
    EXPECT_TRUE(provider->UpdateSettings());
    EXPECT_FLOAT_EQ(provider->Settings().velocity, 50.0f);
}

} // namespace
} // namespace Vorn::Gameplay::Weapons
