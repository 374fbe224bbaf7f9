/*
 * Sends the other participants calls that they ought to refuse, and counts from the log how many
 * calls were dropped. On each Received event Frame tries the forgeries that are left; one that
 * returns true moves from forgeries_ to sent_, and one that returns false is tried again next
 * time. The senders look through the scene for a target, and only the early snap keeps state
 * between tries. DropTally works apart from this, on log lines alone.
 */
#include "walkthrough/forger.h"

#include <regex>

#include "engine/context/varnel_reactor_sim.h"
#include "net/interactable_event_sync.h"
#include "net/player.h"
#include "net/snap_zone_sync.h"
#include "runtime/core/clock.h"
#include "runtime/multiplayer/multiplayer.h"
#include "runtime/scene/scene.h"
#include "runtime/xr/input.h"

namespace varnel::walkthrough {
namespace {

constexpr double kSettling = 1;

template <class T>
std::vector<T*> All() {
    return Scene::Get().root().FindAll<T>(Hidden::Include);
}

NetView& ViewOf(const Component& component) {
    return component.object().Get<NetView>();
}

// The first shared part that one of the zones takes, where `wanted` holds of zone and part.
std::pair<SnapZoneSync*, NetView*> ZoneAndPart(
    const std::function<bool(const SnapZone&, const NetView&)>& wanted) {
    for (SnapZoneSync* zone : All<SnapZoneSync>()) {
        for (Interactable* part : All<Interactable>()) {
            NetView* view = part->object().Find<NetView>();
            if (view && zone->snapZone->Accepts(*part) && wanted(*zone->snapZone, *view))
                return {zone, view};
        }
    }
    // Two nulls tell the caller that nothing fits yet.
    return {};
}

void ForgeSnap(SnapZoneSync& zone, const NetView& part) {
    ViewOf(zone).CallOthers("OnSnapRPC", {part.id()});
}

bool PressTrainersStart() {
    for (const VarnelReactor_Sim* sim : All<VarnelReactor_Sim>()) {
        if (!sim->StartButtonForTrainer) continue;
        ViewOf(*sim->StartButtonForTrainer).CallOthers("TriggerEnterSimulate");
        return true;
    }
    return false;
}

// The part is taken over first, so that only its zone's being closed stands in the way.
std::function<bool()> SnapBeforeItsStep() {
    // Taking over may need several frames, so the closure remembers its choice: the first call
    // that finds a pair picks it and asks, later ones wait for ownership, and the last one sends
    // and gives the part back.
    return [taken = Ref<NetView>(), zone = Ref<SnapZoneSync>()]() mutable {
        if (!taken) {
            const auto [closed, part] =
                ZoneAndPart([](const SnapZone& seat, const NetView&) { return !seat.open(); });
            if (!part) return false;
            taken = *part;
            zone = *closed;
            taken->TakeOver();
            return false;
        }
        if (!taken->IsMine()) return false;
        ForgeSnap(*zone, *taken);
        taken->LetGo();
        return true;
    };
}

bool SnapAnothersPart() {
    // The zone is open here, so its step is not what speaks against the snap; the part's owner is.
    const auto [open, part] = ZoneAndPart(
        [](const SnapZone& seat, const NetView& view) { return seat.open() && !view.IsMine(); });
    if (part) ForgeSnap(*open, *part);
    return part != nullptr;
}

bool GrabWithTheTrainersHand() {
    const ParticipantId trainer = Multiplayer::Get().master();
    const auto hands = All<Interactor>();
    // The hand must belong to the master and not to this participant, or naming it would be no
    // forgery.
    const auto hand = std::ranges::find_if(hands, [&](const Interactor* interactor) {
        const NetView* view = interactor->object().Find<NetView>();
        return view && !view->IsMine() && view->owner() == trainer;
    });
    const auto parts = All<InteractableEventSync>();
    const auto shown =
        std::ranges::find_if(parts, [](auto* part) { return part->object().active(); });
    if (hand == hands.end() || shown == parts.end()) return false;
    ViewOf(**shown).CallOthers("OnGrabRPC", {ViewOf(**hand).id()});
    return true;
}

}  // namespace

// SnapBeforeItsStep is called here because it makes a sender with state of its own; the others are
// plain functions.
Forger::Forger(int participants)
    : participants_(participants),
      forgeries_{
          {"a press of the trainer's Start", PressTrainersStart},
          {"a snap before its step", SnapBeforeItsStep()},
          {"a snap of another's part", SnapAnothersPart},
          {"a grab with the trainer's hand", GrabWithTheTrainersHand},
      } {
    Input::Get().Received.Add(this, &Forger::Frame);
}

// A newcomer's rig is seen before its copy knows the room's objects, and a call for a view that
// it does not know yet is lost: so the first call waits a while after all are there.
void Forger::Frame() {
    if (forgeries_.empty()) return;
    // Only the first call has to wait: once one is sent, a participant who leaves holds up
    // nothing.
    if (sent_.empty()) {
        if (std::ssize(All<Player>()) < participants_) return;
        if (allThere_ < 0) allThere_ = Now();
        if (Now() < allThere_ + kSettling) return;
    }
    // The predicate does the sending, so several forgeries may go in one frame.
    std::erase_if(forgeries_, [this](Forgery& forgery) {
        if (!forgery.send()) return false;
        log::Info("Forged {}", forgery.what);
        sent_.push_back(forgery.what);
        return true;
    });
}

void Forger::CheckAllSent() const {
    if (!forgeries_.empty()) throw Error("The forger found no moment for {}", forgeries_[0].what);
}

// tap_ is declared after senders_, so the list exists before a line can arrive and outlives the
// tap. The pattern must cover a whole line: one that starts with "Participant 3 sent '" and ends
// in "; dropped" adds 3.
DropTally::DropTally()
    : tap_([this](log::Level, std::string_view text) {
          static const std::regex kDropped("Participant (\\d+) sent '.*; dropped");
          std::match_results<std::string_view::const_iterator> match;
          if (std::regex_match(text.begin(), text.end(), match, kDropped))
              senders_.push_back(std::stoi(match[1].str()));
      }) {}

int DropTally::From(ParticipantId sender) const {
    return static_cast<int>(std::ranges::count(senders_, sender));
}

int DropTally::Besides(ParticipantId sender) const {
    return static_cast<int>(senders_.size()) - From(sender);
}

}  // namespace varnel::walkthrough
