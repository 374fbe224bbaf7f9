/*
 * Repeats a pointer's events on the other participants' copies. Mirror ties each pointer event to
 * a local list and a remote call. Pack turns the target into a view id and a path of child
 * indices, and Unpack walks that path on the receiving copy, so both copies need the same order of
 * children.
 */
#include "net/pointer_event_sync.h"

#include "platform/platform.h"

namespace varnel {
namespace {

// The point, the nearest view at or above the target, and the children's indices down from that.
NetValues Pack(const PointerEventData& data) {
    // Collected from the target upwards and reversed at the end. For the second child of the first
    // child of view 7, way becomes {1, 0} and the call carries the point, 7, 0, 1.
    NetValues way;
    const Object* object = data.target.get();
    for (; object && !object->Find<NetView>(); object = object->parent()) {
        // No view up to the root: the path would have no start, so only the point is sent.
        if (!object->parent()) return {data.point, kNoView};
        const auto& siblings = object->parent()->children();
        const auto place = std::ranges::find(siblings, object, &std::unique_ptr<Object>::get);
        way.emplace_back(static_cast<int32_t>(place - siblings.begin()));
    }
    NetValues values{data.point, object ? object->Get<NetView>().id() : kNoView};
    values.insert(values.end(), way.rbegin(), way.rend());
    return values;
}

}  // namespace

REGISTER_TYPE(PointerEventSync);

void PointerEventSync::Validate() {
    if (!pointer) pointer = object().Get<Pointer>();
    Mirror(pointer->Activated, Activated, "OnActivatedRPC", &PointerEventSync::OnActivatedRPC);
    Mirror(pointer->Deactivated, Deactivated, "OnDeactivatedRPC",
           &PointerEventSync::OnDeactivatedRPC);
    Mirror(pointer->Entered, Entered, "OnEnteredRPC", &PointerEventSync::OnEnteredRPC);
    Mirror(pointer->Exited, Exited, "OnExitedRPC", &PointerEventSync::OnExitedRPC);
    Mirror(pointer->Selected, Selected, "OnSelectedRPC", &PointerEventSync::OnSelectedRPC);
}

void PointerEventSync::Mirror(Event<const PointerEventData&>& source, List& list,
                              const std::string& call,
                              void (PointerEventSync::*receiver)(const NetCall&)) {
    auto& view = object().Get<NetView>();
    view.On(call).Add(this, receiver);
    // The call name is copied because the listener outlives the parameter. Local listeners are
    // served first, in a session or not.
    source.Add(this, [&view, &list, call](const PointerEventData& data) {
        list(data);
        if (InSession()) view.CallOthers(call, Pack(data));
    });
}

PointerEventData PointerEventSync::Unpack(const NetCall& call) {
    const NetView* view = NetView::Find(call.Get<ViewId>(1));
    Object* target = view ? &view->object() : nullptr;
    for (size_t i = 2; target && i < call.arguments.size(); ++i) {
        // A negative index turns into a huge unsigned one, so the single bound check below rejects
        // it too.
        const auto index = static_cast<size_t>(call.Get<int32_t>(i));
        target = index < target->children().size() ? &target->Child(index) : nullptr;
    }
    return {target, call.Get<vec3>(0)};
}

// Drops the event when the target cannot be found here. Activated and Deactivated do not come this
// way, so their listeners must expect a null target.
void PointerEventSync::RepeatOnTarget(List& list, const NetCall& call) {
    if (const PointerEventData data = Unpack(call); data.target) list(data);
}

}  // namespace varnel
