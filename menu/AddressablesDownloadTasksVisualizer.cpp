/*
 * Follows the manager's list of download tasks and turns each change into one combined progress
 * display. `Refresh` sums the sizes and fetched bytes of all tasks and either hides the panel or
 * passes the sums to `ShowStatus`, which updates the bar, the label and the two object groups.
 * `Hide` also clears the finished tasks at the manager, while `HideElement` touches only the
 * panel. Every designer reference is optional and is checked before use.
 */
#include "menu/AddressablesDownloadTasksVisualizer.h"

#include "engine/core/GameObject.h"
#include "online/AddressablesManager.h"

#include <cmath>
#include <cstdio>

namespace Vorn::Game::Menu {

using Networking::AddressableDownloadTask;
using Networking::AddressablesManager;
using TasksListener = Engine::Action<const std::vector<AddressableDownloadTask>&>;

const Engine::FieldTable& AddressablesDownloadTasksVisualizer::DesignerFields() {
    using V = AddressablesDownloadTasksVisualizer;
    // Built on the first call and shared by all instances. The strings are independent of the
    // member names, so renaming a member does not change them.
    static const auto table = Engine::FieldTable()
                                  .Field("uiElement", &V::uiElement)
                                  .Field("downloadProgressSize", &V::downloadProgressSize)
                                  .Field("downloadSlider", &V::downloadSlider)
                                  .Field("hideButton", &V::hideButton)
                                  .Field("autoHideWhenFinished", &V::autoHideWhenFinished)
                                  .Field("enableOnDownload", &V::enableOnDownload)
                                  .Field("enableOnIdle", &V::enableOnIdle);
    return table;
}

void AddressablesDownloadTasksVisualizer::Start() {
    if (AddressablesManager* manager = AddressablesManager::Inst()) {
        // Asks for an immediate call if tasks are already listed, so downloads begun before this
        // `Start` show up too.
        manager->DownloadTasks.AddListener(
            TasksListener::Bind<&AddressablesDownloadTasksVisualizer::Refresh>(this),
            Networking::ShouldRaise::IfNonDefaultValue);
        bound_ = true;
    }
    if (UI::UIButton* button = hideButton.Get()) {
        button->onClickEvent.Add(Engine::Action<>::Bind<&AddressablesDownloadTasksVisualizer::Hide>(this));
    }
}

void AddressablesDownloadTasksVisualizer::OnDestroy() {
    if (bound_ && AddressablesManager::HasInstanceCheck()) {
        AddressablesManager::Inst()->DownloadTasks.RemoveListener(
            TasksListener::Bind<&AddressablesDownloadTasksVisualizer::Refresh>(this));
    }
}

// For 1572864 and 10485760 bytes the values are 1.5 and 10.0, giving "1.5/10 MB".
std::string AddressablesDownloadTasksVisualizer::FormatProgress(std::int64_t downloaded, std::int64_t total) {
    const auto megabytes = [](std::int64_t bytes) {
        // nearbyint rounds half to even under the default rounding mode.
        const double tenths = std::nearbyint(static_cast<double>(bytes) / 1048576.0 * 10.0);
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", tenths / 10.0);
        std::string value(text);
        // Drops a zero decimal: "10.0" becomes "10" and "0.0" becomes "0".
        if (value.size() > 2 && value.ends_with(".0")) {
            value.resize(value.size() - 2);
        }
        return value;
    };
    return megabytes(downloaded) + "/" + megabytes(total) + " MB";
}

void AddressablesDownloadTasksVisualizer::Refresh(const std::vector<AddressableDownloadTask>& tasks) {
    if (tasks.empty()) {
        HideElement();
        return;
    }
    std::int64_t total = 0;
    std::int64_t downloaded = 0;
    for (const auto& task : tasks) {
        total += task.size;
        // `percentComplete` is used as a fraction from 0 to 1: 0.25 of 1000 bytes adds 250. The
        // product is taken in double, as float would lose bytes on large files, and is cut to
        // whole bytes per task.
        downloaded += static_cast<std::int64_t>(static_cast<double>(task.percentComplete) *
                                                static_cast<double>(task.size));
    }
    // Tasks without any size have no progress to show, and `ShowStatus` divides by the total.
    if (total == 0) {
        HideElement();
        return;
    }
    ShowStatus(downloaded, total);
}

// Needs a total other than zero. With 30 of 40 bytes the bar fills to 0.75 and the download
// objects are on; at 40 of 40 the idle objects take over.
void AddressablesDownloadTasksVisualizer::ShowStatus(std::int64_t downloaded, std::int64_t total) {
    if (UI::UIElementBase* element = uiElement.Get()) {
        element->Show();
    }
    const bool running = downloaded < total;
    for (const auto& object : enableOnDownload) {
        if (Engine::Transform* shown = object.Get()) {
            shown->gameObject()->SetActive(running);
        }
    }
    for (const auto& object : enableOnIdle) {
        if (Engine::Transform* shown = object.Get()) {
            shown->gameObject()->SetActive(!running);
        }
    }
    if (Engine::UI::Image* slider = downloadSlider.Get()) {
        slider->SetFillAmount(
            static_cast<float>(static_cast<double>(downloaded) / static_cast<double>(total)));
    }
    if (UI::LocalizedText* label = downloadProgressSize.Get()) {
        label->SetTextValue(FormatProgress(downloaded, total));
    }
    // Comes last because the element was shown at the top. It takes the same way as the button, so
    // the finished tasks are cleared as well.
    if (downloaded == total && autoHideWhenFinished) {
        Hide();
    }
}

void AddressablesDownloadTasksVisualizer::Hide() {
    // The panel is hidden even when the manager is already gone.
    if (AddressablesManager::HasInstanceCheck()) {
        AddressablesManager::Inst()->ClearFinishedTasks();
    }
    HideElement();
}

// Leaves the task list alone, which lets `Refresh` hide the panel without changing the list it was
// just called with.
void AddressablesDownloadTasksVisualizer::HideElement() {
    if (UI::UIElementBase* element = uiElement.Get()) {
        element->Hide();
    }
}

} // namespace Vorn::Game::Menu
