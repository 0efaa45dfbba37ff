#pragma once
// The content download panel: bytes fetched of the running downloads as a bar and "x/y MB", the objects
// for downloading or idle, and a hide button that also clears the finished tasks.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "online/AddressableDownloadTask.h"
#include "ui/UIButton.h"
#include "ui/UIElementBase.h"
#include "ui/localization/LocalizedText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {

class AddressablesDownloadTasksVisualizer : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.AddressablesDownloadTasksVisualizer")
public:
    Engine::Ref<UI::UIElementBase> uiElement;
    Engine::Ref<UI::LocalizedText> downloadProgressSize;
    Engine::Ref<Engine::UI::Image> downloadSlider;
    Engine::Ref<UI::UIButton> hideButton;
    bool autoHideWhenFinished = false;
    std::vector<Engine::Ref<Engine::Transform>> enableOnDownload;
    std::vector<Engine::Ref<Engine::Transform>> enableOnIdle;

    AddressablesDownloadTasksVisualizer() = default;

    void Refresh(const std::vector<Networking::AddressableDownloadTask>& tasks);
    void Hide();

    /// "{0}/{1} MB" of bytes, in MiB rounded to one decimal (ties to even).
    static std::string FormatProgress(std::int64_t downloaded, std::int64_t total);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowStatus(std::int64_t downloaded, std::int64_t total);
    void HideElement();

    bool bound_ = false;
};

} // namespace Vorn::Game::Menu
