// Feeds arbitrary bytes to the readers of scene, template and settings files: a malformed file must log
// and leave nothing behind, never crash, read out of bounds or recurse without end.

#include "engine/assets/DesignerFiles.h"
#include "engine/assets/EngineTypes.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "netcode/NetworkSettingsAsset.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        Engine::Debug::SetConsoleOutput(false);
        Engine::RegisterEngineTypes();
        Netcode::RegisterNetcodeTypes();
        return true;
    }();
    (void)ready;
    if (size == 0) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        if (Engine::Object* made = Engine::Detail::ReadAssetFile("fuzz.json", text)) {
            Engine::Object::DestroyImmediate(made);
        }
    } else {
        Engine::Detail::CheckSceneFile("fuzz.json", text, "Fuzz");
    }
    Engine::Application::Shutdown(); // frees what was destroyed
    return 0;
}
