#pragma once

#include "runtime/scene/scene_loader.h"
#include "runtime/toolkit/interactable.h"

namespace varnel {

/// Lays out a fresh item each time the one that waits has been taken.
class ItemSpawner : public Component {
public:
    /// The parent of new items.
    FIELD(Ref<Object>, spawnPoint);
    FIELD(Template, Item);
    /// The item that waits now.
    FIELD(Ref<Object>, levelItem);
    /// It makes one more than this.
    FIELD(int, maxItems, 999);
    FIELD(float, spawnWaitTime, 3.0F);

protected:
    void OnStart() override { Supply(); }

private:
    Task Supply();

    int currentItems = 0;
};

}  // namespace varnel
