/*
 * Plays the program from its menu against a relay that runs inside the test, with the user driven
 * through screens and buttons and the other participants sending raw wire messages. Each frame's
 * input event moves the relay on, so waiting for the user also carries the traffic, until a test
 * sets relayStuck or drops the relay. Most joining tests begin with JoinBasket, which has a
 * trainer fill a room before the user enters it; AddThird relies on what JoinBasket has set. What
 * came of a message is then read from screens, texts in the scene, events and the log.
 */
#include "engine/context/sim_script.h"
#include "engine/context/simulation_catalog.h"
#include "engine/ui/vr_button.h"
#include "net/interactable_event_sync.h"
#include "net/net_ownership_transfer.h"
#include "net/player.h"
#include "net/snap_zone_sync.h"
#include "runtime/toolkit/tracked_rig.h"
#include "support/menu_test.h"
#include "support/test_relay.h"

namespace varnel {
namespace {

using testing::Contains;
using testing::Not;
using wire::Failure;

// A participant's views begin at its number times kViewsPerParticipant. In JoinBasket the trainer
// enters first and has number 1, the user follows as 2, and whoever AddThird brings is 3. The
// numbers come from the order of entering, so a test that lets somebody in earlier would make
// these constants wrong.
constexpr ViewId kSimulation = wire::kViewsPerParticipant;
constexpr ViewId kThirdRig = 3 * wire::kViewsPerParticipant;

// The program at its menu, with a real relay. The other participants are bare clients.
class SessionTest : public MenuTest {
protected:
    // The relay's address has to be set before "Multiplayer" is pressed. Traffic moves from both
    // sides: the frames' input event drives the relay, and the relay's own hook keeps the user's
    // connection alive while the test works on the relay instead of running frames.
    void Open(const walkthrough::Credentials& who) {
        Start();
        Multiplayer::Get().relay = relay->address();
        relay->meanwhile = [] { Multiplayer::Get().KeepAlive(); };
        Input::Get().Received.Add(&owner, [this] {
            // Tests drop the relay with reset(), and an empty optional must not be dereferenced
            // here. With relayStuck the relay still exists but exchanges nothing, so the user sees
            // silence instead of a closed connection.
            if (relay && !relayStuck) relay->Exchange();
        });
        user().LogIn(who);
        user().Press("Multiplayer");
    }

    void Join(const std::string& code) {
        user().WaitForScreen(joinSession);
        user().Type("Room code", code);
        user().Press("Join");
    }

    // Waits until the error and the screen are there together, so that neither is checked halfway
    // through a change of screens. The text must then equal the description of the failure in
    // full, not just contain it.
    void ExpectError(Failure failure, e_ScreenNames screen) {
        user().WaitUntil("the error", [&] { return ShowsError() && Shows(screen); });
        EXPECT_THAT(Texts(), Contains(Describe(failure)));
    }

    // Looks among the texts in the scene, not those of the menu, and compares only their
    // beginning, so that a changing rest does not matter.
    static bool Notice(std::string_view words = "The connection to the others is lost") {
        return std::ranges::any_of(
            TextsInScene(), [&](const std::string& text) { return text.starts_with(words); });
    }

    template <class T>
    static std::vector<T*> All() {
        // Finds inactive objects as well, so a result may be hidden; a test that needs it shown
        // has to activate it first.
        return Scene::Get().root().FindAll<T>(Hidden::Include);
    }

    static std::vector<std::string> TextsInScene() {
        std::vector<std::string> texts;
        for (const Text* text : Scene::Get().root().FindAll<Text>()) texts.push_back(text->text);
        return texts;
    }

    // Counts the views by building the template once, under an inactive holder so that the sample
    // does not join the running scene. The holder is marked for destruction first and still used
    // until the return, which works only because Destroy takes effect later. The rig made
    // beforehand is not counted, since the search starts at the object made from the named
    // template.
    static int32_t ViewsOf(const std::string& name) {
        Object& holder = Scene::Get().Create("Sample");
        holder.SetActive(false);
        holder.Destroy();
        SceneLoader::Get().Instantiate(Template{"PlayerRig"},
                                       {.parent = &holder, .id = "PlayerRig"});
        const Object& made = SceneLoader::Get().Instantiate(Template{name}, {.parent = &holder});
        return static_cast<int32_t>(made.FindAll<NetView>(Hidden::Include).size());
    }

    // Settles the relay first, so that the message has passed through it, and then runs frames so
    // that the user's side acts on it. The effect can be checked on the next line, and so can the
    // lack of one.
    void Say(RelayLink& client, wire::Message message) {
        client.Send({std::move(message)});
        relay->Settle();
        user().Wait(0.2);
    }

    /// The user joins the room of a trainer, who has the bottom basket in it and a rig.
    RelayLink& JoinBasket(const std::string& id = "bottom-basket") {
        Open(kTrainee);
        const std::string basket = Simulation::Find(id).simTemplate.name;
        // ViewsOf builds objects in the running program, so it has to come after Open. The counts
        // must match the templates, because a spawn message states how many views it brings.
        const int32_t views = ViewsOf(basket);
        rigViews = ViewsOf("PlayerRig");
        // The trainer's views lie one after the other: the simulation takes kSimulation up to
        // kSimulation + views - 1, and the rig begins right behind it, so the two ranges never
        // overlap.
        trainersRig = kSimulation + views;
        RelayLink& trainer = relay->Enter("ABC123", true, static_cast<int>(e_UserRole::trainer));
        // These messages all go out before the user joins. The user therefore gets the scene, both
        // spawns and the trainer's name as a latecomer, from what the relay has kept.
        Say(trainer, wire::Load{"reactor"});
        Say(trainer, wire::Spawn{basket, false, 1, kSimulation, views});
        Say(trainer, wire::Spawn{"PlayerRig", true, 1, trainersRig, rigViews});
        Say(trainer, wire::Call{trainersRig, "UpdateUserNameRPC", {std::string("Tara")}, true});
        // Typed in small letters although the room is ABC123: joining must not depend on the case.
        Join("abc123");
        // One player is the user's own rig and the other the trainer's.
        user().WaitUntil("the trainer", [] { return All<Player>().size() == 2; });
        user().Wait(0.2);
        return trainer;
    }

    // Call it after JoinBasket: rigViews is filled there, and the newcomer is participant 3, as
    // kThirdRig assumes, only if the trainer and the user are already in.
    RelayLink& AddThird() {
        RelayLink& third = relay->Enter("ABC123", false, static_cast<int>(e_UserRole::trainer));
        Say(third, wire::Spawn{"PlayerRig", true, 1, kThirdRig, rigViews});
        return third;
    }

    std::optional<TestRelay> relay{std::in_place};
    /// A relay that has stopped answering without a goodbye.
    bool relayStuck = false;
    Owner owner;
    int32_t rigViews = 0;
    ViewId trainersRig = kNoView;
};

// None of these was ever a session, so none of them says that the others are lost.
TEST_F(SessionTest, AWrongCodeAnUnknownSceneAndADeadRelayLeadBackToTheJoinScreen) {
    Open(kTrainee);
    Join("ABC123");
    user().WaitUntil("the error", [&] { return ShowsError() && Shows(joinSession); });
    EXPECT_THAT(Texts(), Contains(testing::HasSubstr("it may not be open yet")));
    EXPECT_FALSE(Notice());

    // The room exists now, but its scene is named by a path that leads out of the scenes folder,
    // and the user must refuse it. The code is not typed again, since the field still holds it
    // from the first attempt.
    Say(relay->Enter("ABC123", true), wire::Load{"../scenes/reactor"});
    user().Press("Join");
    ExpectError(Failure::OtherContent, joinSession);
    EXPECT_FALSE(Notice());

    // With the relay gone there is nothing to connect to, which has to read differently from a
    // refusal by a relay that answers.
    relay.reset();
    user().Press("Join");
    ExpectError(Failure::Unreachable, joinSession);
    EXPECT_FALSE(Notice());
}

// Another session of the centre keeps all that the relay keeps for the centre's address.
TEST_F(SessionTest, ATrainerIsToldWhenTheCentresSessionsHoldAllThatTheyMay) {
    // 16 << 10 is 16384 bytes, for a room and for a whole address alike, so an address may keep no
    // more than a single room. The relay is replaced before Open, because Open hands its address
    // to the program.
    relay.emplace(relay::Limits{.roomBytes = 16 << 10, .addressBytes = 16 << 10});
    RelayLink& other = relay->Enter("OTHER1", true);
    other.Send({wire::Load{"reactor"}});
    other.Send({wire::Spawn{"sim", false, 1, kSimulation, 1}});
    relay->Settle();
    Open(kTrainer);
    user().Pick(Simulation::Find("bottom-basket").name);
    user().WaitForScreen(startSession);
    user().Press("Start");
    ExpectError(Failure::SiteFull, simList);
}

TEST_F(SessionTest, ATrainerGetsPastACodeInUseAndHoldsTwoSessions) {
    Open(kTrainer);
    const Simulation basket = Simulation::Find("bottom-basket");
    // The first round meets a code that is taken; the second shows that a trainer who has left one
    // session can hold another without restarting the program.
    for (const bool first : {true, false}) {
        user().Pick(basket.name);
        user().WaitForScreen(startSession);
        if (first) {
            const std::vector<std::string> texts = Texts();
            // The code stands right behind its label in the list of texts. A bare client opens a
            // room under it first, so that the user's start is bound to collide.
            relay->Enter(*(std::ranges::find(texts, "Room code") + 1), true);
            user().Press("Start");
            ExpectError(Failure::RoomExists, startSession);
        }
        // In the first round this is a second press with nothing else changed. It can succeed only
        // if the screen has moved on to another code after the collision.
        user().Press("Start");
        user().WaitUntil("the simulation", [] { return !All<SimScript>().empty(); });
        user().Wait(1);
        const std::string code = Multiplayer::Get().roomName();
        // The menu has to be gone, while the code remains readable in the scene for the trainer to
        // pass on.
        EXPECT_THAT(Texts(), testing::IsEmpty());
        EXPECT_THAT(TextsInScene(), Contains(testing::HasSubstr(code)));
        // The guest enters the room by the code the program reports, which proves that the relay
        // knows the room under it. As a latecomer it must receive two spawns, as many as
        // JoinBasket's trainer sends.
        RelayLink& guest = relay->Connect();
        Say(guest, wire::Enter{code});
        EXPECT_EQ(TestRelay::Take<wire::Spawn>(guest).size(), 2U);

        user().Exit();
        // The guest learns of the exit from the relay. Waiting for that ends the first session on
        // the relay too before the next round begins.
        relay->Until([&] { return !TestRelay::Take<wire::Left>(guest).empty(); });
        user().Press("Multiplayer");
    }
}

TEST_F(SessionTest, ATraineeIsNotLeftInAnEmptySceneWhenTheTrainerDropsOut) {
    Open(kTrainee);
    RelayLink& trainer = relay->Enter("ABC123", true);
    Say(trainer, wire::Load{"reactor"});
    Join("ABC123");
    user().WaitUntil("the scene", [] { return SceneLoader::Get().sceneName() == "reactor"; });
    // The scene is loaded but no simulation has been spawned in it, so the user would have nothing
    // to do there and nobody to wait for.
    relay->Disconnect(trainer);
    ExpectError(Failure::NoSuchRoom, simList);
}

TEST_F(SessionTest, ATraineeIsToldAndLedBackWhenTheTrainerLeavesBeforeTheStart) {
    RelayLink& trainer = JoinBasket();
    // Shows that the user really is waiting for the start; the same departure after a start would
    // be another case.
    EXPECT_TRUE(Notice("Your trainer starts the training"));
    relay->Disconnect(trainer);
    user().WaitUntil("the list", [] { return ShowsError() && Shows(simList); });
    EXPECT_THAT(Texts(), Contains(testing::StartsWith("The trainer has left the session before")));
    EXPECT_FALSE(Multiplayer::Get().inRoom());
}

// In the versions by pointing each participant starts their own run, which outlives the trainer.
TEST_F(SessionTest, ARunStartedByPointingGoesOnWhenTheTrainerLeaves) {
    RelayLink& trainer = JoinBasket("bottom-basket-pointer");
    // Here the user presses the start, not the trainer, so the run belongs to the user.
    user().Press("Start");
    user().Wait(1);
    relay->Disconnect(trainer);
    // Checks that nothing happens have no event to wait for, so the test allows two seconds in
    // which a return to the list would have shown.
    user().Wait(2);
    EXPECT_FALSE(Shows(simList));
    EXPECT_FALSE(All<SimScript>().empty());
    EXPECT_THAT(Texts(), testing::IsEmpty());
}

// The relay is given up only after its timeout, but the user hears of its silence at once. If it
// answers again nothing has been lost; if it goes with a goodbye that is told at once.
TEST_F(SessionTest, TheLossOfTheRelayIsShownWithinTwoSeconds) {
    JoinBasket();
    const auto notice = [] { return Notice(); };
    // As long as the limit tested below: a relay that answers must not raise the notice in that
    // time.
    user().Wait(2);
    EXPECT_FALSE(notice());
    const auto stuck = std::chrono::steady_clock::now();
    relayStuck = true;
    user().WaitUntil("the notice", notice);
    // Measured on the real clock rather than in frames, since the limit is about what the user
    // experiences. Still being in the room shows that the notice came before the connection was
    // given up.
    EXPECT_LT(std::chrono::steady_clock::now() - stuck, std::chrono::seconds(2));
    EXPECT_TRUE(Multiplayer::Get().inRoom());

    relayStuck = false;
    user().WaitUntil("the relay again", [&] { return !notice(); });
    // Destroying the relay closes the connection, unlike relayStuck, so a tenth of a second is
    // enough to leave the room.
    relay.reset();
    user().Wait(0.1);
    EXPECT_FALSE(Multiplayer::Get().inRoom());
}

// A code left from the session before would have the next one typed behind it.
TEST_F(SessionTest, TheCodeFieldStartsEmptyAfterASessionAndTakesSixLetters) {
    JoinBasket();
    user().Exit();
    user().Press("Multiplayer");
    user().WaitForScreen(joinSession);
    // Looks the field up by the name of its object at every call, so no pointer is kept across a
    // change of screens.
    const auto field = [] {
        for (InputField* input : MainMenuManager::Instance->object().FindAll<InputField>())
            if (input->object().name() == "Room code") return input;
        throw Error("There is no field for the code");
    };
    EXPECT_EQ(field()->text(), "");
    // Seven characters are typed and six stay: "XYZ7891" becomes "XYZ789". No field is picked
    // first, so the typing must reach this one by itself, and a frame has to pass before the text
    // is read.
    TypeAtDesk("XYZ7891");
    Frame();
    EXPECT_EQ(field()->text(), "XYZ789");
}

// The trainer's card tells no count that nobody can vouch for, and goes with the session.
TEST_F(SessionTest, TheTrainersCardKeepsNoStaleCount) {
    Open(kTrainer);
    user().Pick(Simulation::Find("bottom-basket").name);
    user().WaitForScreen(startSession);
    user().Press("Start");
    user().WaitUntil("the simulation", [] { return !All<SimScript>().empty(); });
    // The card begins with "Code "; the absence of the notice makes sure that the relay is still
    // heard when the silence is started.
    const auto counted = [] { return Notice("Code ") && !Notice("The connection"); };
    user().WaitUntil("the card", counted);
    relayStuck = true;
    user().WaitUntil("the notice", [] { return Notice(); });
    user().Wait(0.5);
    // Silence takes only the count away, while the end of the session below takes the whole card.
    EXPECT_THAT(TextsInScene(), Not(Contains(testing::HasSubstr("in the session"))));
    relay.reset();
    user().Wait(0.5);
    EXPECT_FALSE(Notice("Code "));
}

// Once the relay is given up the user is told so: a run that has begun goes on alone, and one that
// has not leads back to the list, since nobody is left to start it.
TEST_F(SessionTest, ARelayThatIsGivenUpEndsTheSessionPlainly) {
    for (const bool begun : {true, false}) {
        // The round before has left no relay, and JoinBasket starts the program afresh against
        // this one's address.
        relay.emplace();
        RelayLink& trainer = JoinBasket();
        // The start comes from the trainer, who is the room's master; without it the user is still
        // waiting when the relay goes.
        if (begun) Say(trainer, wire::Call{kSimulation, "StartSimRPC"});
        relay.reset();
        user().Wait(1);
        EXPECT_FALSE(Multiplayer::Get().inRoom());
        if (begun) {
            EXPECT_FALSE(All<SimScript>().empty());
            EXPECT_TRUE(Notice("The session has ended"));
        } else {
            // The error screen names the lost connection here, whereas a run that has begun gets
            // its message in the scene and keeps its simulation.
            user().WaitUntil("the list", [] { return ShowsError() && Shows(simList); });
            EXPECT_THAT(Texts(), Contains(Describe(Failure::ConnectionLost)));
        }
    }
}

TEST_F(SessionTest, OnlyTheRightParticipantStartsNamesAndSpawns) {
    RelayLink& trainer = JoinBasket();
    // Taken before the third participant's rig arrives, to check at the end that another's rig
    // never becomes the local one.
    const TrackedRig* own = TrackedRig::Local();
    RelayLink& third = AddThird();
    int starts = 0;
    All<SimScript>().at(0)->SimStarted.Add(&owner, [&] { ++starts; });

    // Two calls that must be ignored: a start from somebody who is not the master, and a name for
    // a rig that belongs to the trainer. The third call names the sender's own rig and is heard,
    // but its 900 letters are cut to 24. That has to be checked before the next name replaces it.
    Say(third, wire::Call{kSimulation, "StartSimRPC"});
    Say(third, wire::Call{trainersRig, "UpdateUserNameRPC", {std::string("Forged")}});
    Say(third, wire::Call{kThirdRig, "UpdateUserNameRPC", {std::string(900, 'E')}});
    EXPECT_THAT(TextsInScene(), Contains(std::string(24, 'E')));
    // The tab, the brackets and the byte that is not valid UTF-8 are dropped, which leaves "Eve
    // Trainer". A chosen name thus cannot imitate the "(Trainer)" that is shown behind the
    // master's name.
    Say(third, wire::Call{kThirdRig, "UpdateUserNameRPC", {std::string("\tEve (Trainer)\xff")}});
    const size_t objects = Scene::Get().root().children().size();
    // Even the master may not spawn just anything. The view number is the first free one behind
    // the trainer's rig, so the template is what gets it refused, and the number of objects must
    // stay as it was.
    Say(trainer, wire::Spawn{"cloth", false, 1, trainersRig + rigViews, 0});
    EXPECT_EQ(Scene::Get().root().children().size(), objects);
    EXPECT_EQ(starts, 0);
    EXPECT_THAT(TextsInScene(), testing::IsSupersetOf({"Tara (Trainer)", "Eve Trainer"}));
    EXPECT_THAT(TextsInScene(), Not(Contains(testing::HasSubstr("ABC123"))));
    EXPECT_EQ(TrackedRig::Local(), own);

    // The same call from the master counts once. This also proves that the listener works, so the
    // zero above means a refusal.
    Say(trainer, wire::Call{kSimulation, "StartSimRPC"});
    EXPECT_EQ(starts, 1);
}

TEST_F(SessionTest, NobodyActsWithAnotherParticipantsHand) {
    RelayLink& trainer = JoinBasket();
    RelayLink& third = AddThird();
    InteractableEventSync& sync = *All<InteractableEventSync>().at(0);
    const ViewId view = sync.object().Get<NetView>().id();
    // The rig's first view is the rig itself and the next one is a hand. The assertion below stops
    // the test if the template no longer has them in that order.
    const ViewId trainersHand = trainersRig + 1;
    ASSERT_TRUE(NetView::Find(trainersHand)->object().Find<Interactor>());
    std::vector<std::string> heard;
    const std::pair<ListenerList<Interactor&>*, const char*> lists[] = {
        {&sync.Touched, "touch"},
        {&sync.Grabbed, "grab"},
        {&sync.Ungrabbed, "ungrab"},
        {&sync.Untouched, "untouch"},
    };
    for (const auto& [list, what] : lists)
        list->Add(&owner, [&heard, what](Interactor&) { heard.emplace_back(what); });
    // Every call is tried crosswise: the third names the trainer's hand, and the trainer names the
    // third's. Each hand exists, so only the mismatch between sender and hand can be the reason
    // for the silence.
    for (const char* call : {"OnTouchedRPC", "OnGrabRPC", "OnUngrabRPC", "OnUntouchedRPC"}) {
        Say(third, wire::Call{view, call, {trainersHand}});
        Say(trainer, wire::Call{view, call, {kThirdRig + 1}});
    }
    EXPECT_THAT(heard, testing::IsEmpty());
    // The same calls with the trainer's own hand are all heard, in the order sent.
    for (const char* call : {"OnTouchedRPC", "OnGrabRPC", "OnUngrabRPC", "OnUntouchedRPC"})
        Say(trainer, wire::Call{view, call, {trainersHand}});
    EXPECT_THAT(heard, testing::ElementsAre("touch", "grab", "ungrab", "untouch"));
}

TEST_F(SessionTest, AZoneHearsOnlyOfPartsThatItWouldTake) {
    RelayLink& trainer = JoinBasket();
    SnapZoneSync& zone = *All<SnapZoneSync>().at(0);
    zone.object().SetActive(true);
    const Interactable* fits = nullptr;
    const Interactable* other = nullptr;
    for (const Interactable* part : All<Interactable>()) {
        // The calls below name a part by its view, so one without a view cannot be used. Of the
        // others the last that the zone accepts and the last that it does not are kept, and the
        // test needs one of each.
        if (!part->object().Find<NetView>()) continue;
        (zone.snapZone->Accepts(*part) ? fits : other) = part;
    }
    ASSERT_TRUE(fits && other);
    std::vector<std::pair<std::string, const Object*>> heard;
    const auto listen = [&](ListenerList<Object&>& list, const char* what) {
        list.Add(&owner, [&heard, what](Object& part) { heard.emplace_back(what, &part); });
    };
    listen(zone.Entered, "enter");
    listen(zone.Snapped, "snap");
    listen(zone.Unsnapped, "unsnap");
    listen(zone.Exited, "exit");
    const ViewId view = zone.object().Get<NetView>().id();
    // The part that does not fit goes first. If any of its four calls were heard, the list would
    // begin with it and hold more than four entries.
    for (const Interactable* part : {other, fits}) {
        for (const char* call : {"OnEnterRPC", "OnSnapRPC", "OnUnsnapRPC", "OnExitRPC"})
            Say(trainer, wire::Call{view, call, {part->object().Get<NetView>().id()}});
    }
    const Object* seated = &fits->object();
    EXPECT_THAT(heard, testing::ElementsAre(
                           testing::Pair("enter", seated), testing::Pair("snap", seated),
                           testing::Pair("unsnap", seated), testing::Pair("exit", seated)));
}

// A press of the trainer's start counts for all, and so it is heard from the room's master alone,
// whatever role another claims. The other buttons of the scene are anybody's.
TEST_F(SessionTest, OnlyTheMasterPressesTheTrainersStartForAll) {
    RelayLink& trainer = JoinBasket();
    RelayLink& third = AddThird();
    const auto button = [](const std::string& label) -> MyVRButton& {
        const auto buttons = All<MyVRButton>();
        const auto found =
            std::ranges::find(buttons, label, [](auto* b) { return b->object().name(); });
        if (found == buttons.end()) throw Error("No button '{}'", label);
        return **found;
    };
    const SimScript& sim = *All<SimScript>().at(0);
    struct Case {
        RelayLink* sender;
        const char* label;
        const char* call;
        bool heard;
    };
    // The trainer's presses come last because the first of them starts the simulation. Hence
    // started() is false through the third's four cases, including its accepted presses of "Hide",
    // and true for both of the trainer's.
    const Case cases[] = {
        {&third, "Start", "TriggerEnterSimulate", false},
        {&third, "Start", "TriggerExitSimulate", false},
        {&third, "Hide", "TriggerEnterSimulate", true},
        {&third, "Hide", "TriggerExitSimulate", true},
        {&trainer, "Start", "TriggerEnterSimulate", true},
        {&trainer, "Start", "TriggerExitSimulate", true},
    };
    for (const auto& [sender, label, call, heard] : cases) {
        MyVRButton& pressed = button(label);
        const bool press = std::string_view(call) == "TriggerEnterSimulate";
        // The listener refers to this local counter, so it is removed before the round ends; it
        // would otherwise add to a variable that no longer exists.
        int times = 0;
        Subscription counting =
            (press ? pressed.ButtonPressed : pressed.ButtonReleased).Add(&owner, [&] { ++times; });
        Say(*sender, wire::Call{pressed.object().Get<NetView>().id(), call});
        EXPECT_EQ(times, heard ? 1 : 0) << label << ' ' << call;
        EXPECT_EQ(sim.started(), sender == &trainer) << label << ' ' << call;
        counting.Remove();
    }
    // Both refused calls must also leave a line in the log that names the sender, the call and the
    // button.
    for (const char* call : {"TriggerEnterSimulate", "TriggerExitSimulate"}) {
        EXPECT_THAT(log, Contains(fmt::format(
                             "Participant 3 sent '{}' for 'Start', which only the room's master "
                             "presses; dropped",
                             call)));
    }
}

// A part is seated by the participant who holds it, or owns it where nobody does, and only into a
// zone that is open for it: not before its step, and not once the zone has closed.
TEST_F(SessionTest, ASnapIsHeardFromTheHolderOfThePartWhileItsZoneIsOpen) {
    RelayLink& trainer = JoinBasket();
    RelayLink& third = AddThird();
    SnapZoneSync& zone = *All<SnapZoneSync>().at(0);
    const auto parts = All<Interactable>();
    const auto fits = std::ranges::find_if(parts, [&](const Interactable* part) {
        return part->object().Find<NetView>() && zone.snapZone->Accepts(*part);
    });
    ASSERT_NE(fits, parts.end());
    const ViewId part = (*fits)->object().Get<NetView>().id();
    int snaps = 0;
    zone.Snapped.Add(&owner, [&] { ++snaps; });
    // A zone can be closed in two ways, by hiding its object or by switching off its collider, and
    // the cases try each.
    Collider& volume = zone.object().GetInChildren<Collider>(Hidden::Include);
    struct Case {
        const char* what;
        bool shown;
        bool volumeOn;
        RelayLink* holder;
        RelayLink* sender;
        bool heard;
    };
    // The master owns the part until somebody takes it; the third keeps it from the fourth case.
    const Case cases[] = {
        {"before its step", false, true, nullptr, &trainer, false},
        {"from its owner, held by nobody", true, true, nullptr, &trainer, true},
        {"from another, held by nobody", true, true, nullptr, &third, false},
        {"from another than its holder", true, true, &third, &trainer, false},
        {"from its holder", true, true, &third, &third, true},
        {"from its holder into a closed zone", true, false, &third, &third, false},
    };
    for (const auto& [what, shown, volumeOn, holder, sender, heard] : cases) {
        zone.object().SetActive(shown);
        volume.SetEnabled(volumeOn);
        // Keep makes the holder the part's owner as well. It is not undone between the cases, so
        // their order matters: the first three rely on the part still being the master's.
        if (holder) Say(*holder, wire::Keep{part, true});
        // Only the difference counts, because snaps runs on through the cases: the second and the
        // fifth raise it, from 0 to 1 and from 1 to 2.
        const int before = snaps;
        Say(*sender, wire::Call{zone.object().Get<NetView>().id(), "OnSnapRPC", {part}});
        EXPECT_EQ(snaps - before, heard ? 1 : 0) << what;
    }
    // The first line comes from the third case, where the part is still participant 1's. The
    // second comes from the first case, since the other attempt on a closed zone is sent by
    // participant 3.
    EXPECT_THAT(log,
                Contains(testing::MatchesRegex(
                    "Participant 3 sent 'OnSnapRPC' for '.*', which participant 1 has; dropped")));
    EXPECT_THAT(log, Contains(testing::MatchesRegex(
                         "Participant 1 sent 'OnSnapRPC' for '.*' while '.*' is closed; dropped")));
}

TEST_F(SessionTest, ATouchLocksAPartApartFromItsStepUntilItsHolderHasGone) {
    RelayLink& trainer = JoinBasket();
    RelayLink& third = AddThird();
    Object& object = All<NetOwnershipTransfer>().at(0)->object();
    // An object under an inactive parent is inactive itself, so the whole chain up to the root is
    // switched on.
    for (Object* shown = &object; shown; shown = shown->parent()) shown->SetActive(true);
    auto& part = object.Get<Interactable>();
    const ViewId view = object.Get<NetView>().id();
    // Takes the part before locking it, since the lock belongs to whoever holds the part.
    const auto touch = [&](RelayLink& who) {
        Say(who, wire::Keep{view, true});
        Say(who, wire::Call{view, "DisableGrab"});
    };

    // The step's own lock, set locally. It forbids grabbing independently of the lock that a
    // participant's touch brings, and the checks below tell the two apart: touchable() follows the
    // touch, while grabbable() needs both locks to be gone.
    part.DisableGrab();
    touch(trainer);
    EXPECT_FALSE(part.touchable());
    Say(third, wire::Call{view, "EnableGrab"});
    EXPECT_FALSE(part.touchable()) << "only its holder ends the lock";
    Say(trainer, wire::Call{view, "EnableGrab"});
    Say(trainer, wire::Keep{view, false});
    EXPECT_TRUE(part.touchable());
    EXPECT_FALSE(part.grabbable()) << "the step's lock stays";

    part.EnableGrab();
    touch(third);
    // The states are numbered, and number 1 arrives after number 2. The late one must be ignored,
    // so the part stays at (1, 2, 3) and does not jump to the origin.
    Say(third, wire::State{view, 2, true, {{vec3(1, 2, 3), kNoRotation}}});
    Say(third, wire::State{view, 1, true, {{vec3(0), kNoRotation}}});
    EXPECT_LT(glm::distance(object.position(), vec3(1, 2, 3)), 1e-4F);
    const Interactor* hand = nullptr;
    object.Get<InteractableEventSync>().Grabbed.Add(&owner, [&](Interactor& by) { hand = &by; });
    Say(third, wire::Call{view, "OnGrabRPC", {kThirdRig + 1}});
    EXPECT_EQ(hand, NetView::Find(kThirdRig + 1)->object().Find<Interactor>());
    // The step allows grabbing again by now, so this is the third participant's lock alone.
    EXPECT_FALSE(part.grabbable());

    // The third leaves without sending EnableGrab. Its lock has to go with it, or nobody could
    // take the part any more. Three players become two once its avatar is gone.
    relay->Disconnect(third);
    user().WaitUntil("the avatar to go", [] { return All<Player>().size() == 2; });
    EXPECT_TRUE(part.grabbable());
}

}  // namespace
}  // namespace varnel
