/*
 * Fills the menu's list of simulations, and loads and leaves them. A click on an entry reaches
 * `OnSceneSelected`, which either goes on into `PrepareSession` or loads the scene itself. Once
 * that load is done, `onSceneLoaded` puts the simulation's template into the scene. The way back
 * uses the same loader, and `justGotBack` marks that load so that it places no simulation.
 */
#include "engine/context/simulation_catalog.h"
#include "menu/main_menu_manager.h"
#include "menu/mode_button_handler.h"
#include "menu/widgets.h"
#include "net/network_manager.h"
#include "runtime/core/clock.h"

namespace varnel {

void MainMenuManager::BuildSimList() {
    for (const Simulation& entry : Simulation::All()) {
        if (!entry.name.empty())
            simListItems.push_back({entry.name, entry.scene, entry.simTemplate, entry.fault});
    }
}

void MainMenuManager::FillSimList() {
    // Starts at the number of entries that already stand there: with 3 children and 5 items only 3
    // and 4 are added, so a second call makes no duplicates.
    for (size_t index = simContent->children().size(); index < simListItems.size(); ++index) {
        Object& entry = SceneLoader::Get().Instantiate(simEntryTemplate, {.parent = &*simContent});
        Ref<Object>(entry.FindChild("Title"))->Get<Text>().text = simListItems[index].simName;
        auto& redirect = entry.Get<LevelLoaderRedirect>();
        redirect.index = static_cast<int>(index);
        redirect.OnClick.Add(this, &MainMenuManager::OnSceneSelected);
    }
}

void MainMenuManager::OnSceneSelected(int index) {
    // This also turns away -1, the index of a redirect that was never given one.
    if (index < 0 || index >= std::ssize(simListItems)) return;
    if (!simListItems[index].fault.empty()) {
        log::Error("{}", simListItems[index].fault);
        return ShowError();
    }
    if (currentMode == e_ModeNames::None || currentMode == e_ModeNames::Solo) {
        selectedModuleIndex = selectedSimIndex = index;
        Platform::Instance->multiplayerEnabled = false;
        OpenScreen(e_ScreenNames::loading);
        ChangeScene(simListItems[index].sceneName);
    } else if (currentMode == e_ModeNames::Multiplayer) {
        PrepareSession(index);
    }
}

void MainMenuManager::ChangeScene(const std::string& sceneName) {
    // One load at a time: the coroutine of an earlier one must not go on to place its simulation.
    loading_.Cancel();
    loading_ = LoadAsyncScene(sceneName);
}

// Takes the name by value, since the coroutine outlives the call and a reference could dangle
// after a `co_await`.
Task MainMenuManager::LoadAsyncScene(std::string sceneName) {
    const std::shared_ptr<const SceneLoad> load = SceneLoader::Get().Load(sceneName);
    if (!justGotBack) prologueVO->StopVoiceOverSet();
    log::Info("start loading");
    while (!load->done) {
        log::Info("progress: {:.2f}", load->progress);
        co_await NextFrame();
    }
    log::Info("finish loading");
    // Cleared before the `try`, so that after a failure `BackToMainMenu` is not turned away by its
    // own guard.
    const bool returning = std::exchange(justGotBack, false);
    try {
        if (!load->error.empty()) throw Error("{}", load->error);
        if (!returning) onSceneLoaded();
    } catch (const std::exception& failure) {
        // A simulation that a site has replaced may be broken, and then it has no exit button.
        log::Error("{}", failure.what());
        ShowError();
        if (!returning) BackToMainMenu();
    }
}

void MainMenuManager::onSceneLoaded() {
    if (selectedSimIndex == -1) return;
    errorPanel->SetActive(false);
    const Template& simulation = simListItems[selectedSimIndex].simTemplate;
    if (InSession()) {
        log::Info("{}", selectedSimIndex);
        NetworkManager::Instance->InstantiateTemplate(simulation.name);
    } else {
        SceneLoader::Get().Instantiate(simulation);
    }
}

void MainMenuManager::BackToMainMenu() {
    // A second call while the return is still loading does nothing.
    if (std::exchange(justGotBack, true)) return;
    bottomPanel->SetActive(true);
    bottomPanel->Get<MainMenuModeButtonHandler>().Highlight(0);
    OnModeSelect(e_ModeNames::Solo);
    ChangeScene(MainMenuSceneName);
}

}  // namespace varnel
