/*
 * Lets the user place a grabbable part in a snap zone and then click it with a pointer, without
 * joining a room. The sync components must raise their events for such local actions too, in the
 * order in which they happened.
 */
#include "net/interactable_event_sync.h"
#include "net/pointer_event_sync.h"
#include "net/snap_zone_sync.h"
#include "support/scene_test.h"
#include "walkthrough/handling.h"

namespace varnel {
namespace {

using OfflineMirroring = SceneTest;

TEST_F(OfflineMirroring, GrabsSnapsAndSelectionsAreRaisedLocally) {
    AddUser();
    Object& part = Make("{use: net/grabbable, model: site/cloth, at: [0.2, 1, -0.4]}");
    Object& zone = Make("{use: net/zone, model: site/cloth, at: [-0.2, 1, -0.4]}");
    Object& ray = Make("{use: net/ray}");
    std::vector<std::string> heard;
    part.Get<InteractableEventSync>().Grabbed.Add(&owner, [&] { heard.emplace_back("grabbed"); });
    zone.Get<SnapZoneSync>().Snapped.Add(&owner, [&] { heard.emplace_back("snapped"); });
    ray.Get<PointerEventSync>().Selected.Add(
        &owner, [&](const PointerEventData& data) { heard.push_back(data.target->name()); });

    Await(Do(body, Side::Right, {walkthrough::Job::Place, zone, part.Get<Interactable>()}));
    Wait(1);
    ray.Get<PointerEventSync>().pointer->Activate(true);
    Await(body.Click(Side::Right, part.position()));

    // The part's description gives it no name, and the selection is heard under the name of its
    // model.
    EXPECT_THAT(heard, testing::ElementsAre("grabbed", "snapped", "site/cloth"));
}

}  // namespace
}  // namespace varnel
