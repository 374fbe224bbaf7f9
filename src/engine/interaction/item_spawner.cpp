/*
 * A single coroutine waits for the current item to be grabbed, pauses for spawnWaitTime, creates
 * the next one below spawnPoint and starts over.
 */
#include "engine/interaction/item_spawner.h"

#include "runtime/core/clock.h"

namespace varnel {

REGISTER_TYPE(ItemSpawner);

Task ItemSpawner::Supply() {
    for (;;) {
        auto& interactableFacade = levelItem->Get<Interactable>();
        log::Info("New Item is setup");
        co_await interactableFacade.Grabbed;
        // With maxItems 2, the first three grabs each bring a new item and the fourth ends the
        // supply.
        if (currentItems > maxItems) co_return;
        ++currentItems;
        log::Info("Grabbed Item, removed traces, making a new one");
        co_await Delay(spawnWaitTime);
        levelItem = SceneLoader::Get().Instantiate(Item, {.parent = &*spawnPoint});
    }
}

}  // namespace varnel
