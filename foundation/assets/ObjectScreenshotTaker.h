/*
 * Holds the screenshot settings as plain members and lists them in a field table, with no code
 * here that acts on them.
 */
#pragma once
// The settings of the authoring-time screenshot tool; it does nothing while the game runs.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vorn::Components {

// Each setting exists twice, as a member with its default and as a table entry, and the two must
// be kept in step.
class ObjectScreenshotTaker : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Components.ObjectScreenshotTaker")
public:
    Engine::Ref<Engine::Camera> screenshotCamera;
    bool transparentBg = true;
    bool controlEditorSelection = true;
    bool cropTransparentPixels = true;
    // Both default to 256, which gives a square picture.
    std::int32_t height = 256;
    std::int32_t width = 256;
    std::string fileNameFormat = "{goName}_sprite";
    std::string saveFolder;
    std::vector<Engine::Ref<Engine::Transform>> targets;

    // The table is built on the first call and shared by all instances. It stores member pointers,
    // not values, so it holds for any instance. A setting left out of it cannot be reached through
    // the table.
    static const Engine::FieldTable& DesignerFields() {
        static const auto table =
            Engine::FieldTable()
                .Field("screenshotCamera", &ObjectScreenshotTaker::screenshotCamera)
                .Field("transparentBg", &ObjectScreenshotTaker::transparentBg)
                .Field("controlEditorSelection", &ObjectScreenshotTaker::controlEditorSelection)
                .Field("cropTransparentPixels", &ObjectScreenshotTaker::cropTransparentPixels)
                .Field("height", &ObjectScreenshotTaker::height)
                .Field("width", &ObjectScreenshotTaker::width)
                .Field("fileNameFormat", &ObjectScreenshotTaker::fileNameFormat)
                .Field("saveFolder", &ObjectScreenshotTaker::saveFolder)
                .Field("targets", &ObjectScreenshotTaker::targets);
        return table;
    }
};

} // namespace Vorn::Components
