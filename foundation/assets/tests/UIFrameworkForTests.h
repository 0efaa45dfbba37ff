#pragma once
// The UI framework's sizing and corner-count operations as the UI layer defines them, installed for the
// tests of this folder (the UI layer installs its own at start).

#include "foundation/assets/UIServices.h"

namespace SharedUtility::Testing {

/// Installs both while alive; uninstalls after.
class UIFrameworkForTests {
public:
    UIFrameworkForTests();
    ~UIFrameworkForTests();
    UIFrameworkForTests(const UIFrameworkForTests&) = delete;
    UIFrameworkForTests& operator=(const UIFrameworkForTests&) = delete;
};

} // namespace SharedUtility::Testing
