#pragma once
// A fresh engine and data folder per test, the cipher configured with a test key, and a restart that
// drops what was not saved, as a process end does.

#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "engine/storage/tests/TempFolder.h"
#include "foundation/storage/SecureCipher.h"

#include <gtest/gtest.h>

namespace SharedUtility::Testing {

class StorageTest : public ::testing::Test {
protected:
    StorageTest() {
        Engine::Application::SetPersistentDataPath(folder.Path());
        // Test-only key material, made at run time so no secret stands in the sources.
        std::string key(16, 'k');
        std::string iv(16, 'v');
        for (std::size_t i = 0; i < key.size(); ++i) {
            key[i] = static_cast<char>('A' + i);
            iv[i] = static_cast<char>('a' + i);
        }
        SecureCipher::Configure(key, iv);
    }

    void Restart() {
        Engine::Application::Shutdown();
        Engine::Application::SetPersistentDataPath(folder.Path());
    }

    Engine::Testing::EngineScope engine;
    Engine::Testing::TempFolder folder;
};

} // namespace SharedUtility::Testing
