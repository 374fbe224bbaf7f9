/*
 * Routes remote calls through views that are found by id. Call raises Outgoing for whatever
 * carries the traffic and runs the local handlers, while Receive runs them for a call from
 * elsewhere if its sender counts. Enroll enters a view in a shared table of bare pointers, which
 * the destructor clears.
 */
#include "runtime/multiplayer/net_view.h"

namespace varnel {
namespace {

std::map<ViewId, NetView*> enrolled;

}  // namespace

REGISTER_TYPE(NetView);

NetView::~NetView() {
    // Another view may have enrolled under the same id since, and its entry has to stay.
    if (Find(id_) == this) enrolled.erase(id_);
}

NetView* NetView::Find(ViewId id) {
    const auto found = enrolled.find(id);
    return found == enrolled.end() ? nullptr : found->second;
}

void NetView::Enroll(ViewId id, ParticipantId owner, ParticipantId local) {
    id_ = id;
    owner_ = owner;
    local_ = local;
    enrolled[id] = this;
}

void NetView::SetOwner(ParticipantId owner) {
    // The owner is replaced before the event, so handlers see the new one. Setting the same owner
    // raises nothing.
    if (std::exchange(owner_, owner) != owner) OwnerChanged();
}

Event<const NetCall&>& NetView::On(const std::string& call, Caller from) {
    Receiver& receiver = calls_[call];
    // All listeners to a name share one receiver, so a later request with the default does not
    // lift a restriction.
    if (from != Caller::Anybody) receiver.from = from;
    return receiver.called;
}

void NetView::Call(std::string_view name, Audience audience, NetValues arguments) {
    const NetCall call{std::string(name), std::move(arguments), local_};
    // It leaves first, so that calls which its handlers make here come after it everywhere.
    if (!muted_) Outgoing(call, audience);
    const auto found = calls_.find(name);
    if (audience != Audience::Others && found != calls_.end()) found->second.called(call);
}

void NetView::Receive(const NetCall& call) {
    const auto found = calls_.find(call.name);
    if (found == calls_.end()) return;
    auto& [from, called] = found->second;
    if (Counts(call, from)) called(call);
}

bool NetView::Counts(const NetCall& call, Caller from) const {
    switch (from) {
        case Caller::Anybody:
            return true;
        case Caller::Owner:
            return call.sender == owner_;
        case Caller::Master:
            return call.fromMaster;
    }
    return false;
}

}  // namespace varnel
