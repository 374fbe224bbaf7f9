/*
 * Checks what the sync components send and accept, with the user as master of a room and a bare
 * client as guest. The fixture writes its own scene and templates; a test opens the room,
 * instantiates a template and lets the guest enter, then compares what the guest receives with
 * what the user's copy does on the guest's messages. Frames and relay are moved on together by
 * Until, Pump and Say. The last fixture skips the opening and reaches a room through the buttons
 * of a small lobby.
 */
#include "net/net_helpers.h"
#include "net/network_manager.h"
#include "net/pointer_event_sync.h"
#include "net/snap_zone_sync.h"
#include "net/test_lobby.h"
#include "runtime/render/mesh_renderer.h"
#include "support/scene_test.h"
#include "support/test_relay.h"
#include "walkthrough/temporary_folder.h"

namespace varnel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// A base class of its own because bases are built in the order listed, and before members. The
// folder thus exists when SceneTest's constructor is given its path, and it outlives SceneTest at
// the end. As a member of SharedHelpers it would be created too late.
struct OwnContent {
    TemporaryFolder folder;
};

// The user is the master of a room on a real relay, in a scene of the test's own. The other
// participant is a bare client.
class SharedHelpers : protected OwnContent, public SceneTest {
protected:
    SharedHelpers() : SceneTest(SoundOutput::None, {.contentFolders = {folder.path()}}) {
        relay.meanwhile = [] { Multiplayer::Get().KeepAlive(); };
        // The files are written once SceneTest has already been given the folder, so they have to
        // be in place before Open loads the scene and the tests instantiate the templates.
        folder.Write("scenes/room.yaml", "objects: []\n");
        folder.Write("templates/tinted.yaml", R"(
            NetView: {}
            MeshRenderer: site/cloth
            ChangeColor: {}
            RigidBody: {}
            NetRigidbodyView: {})");
        folder.Write("templates/seat.yaml", R"(
            children:
              - {use: net/zone, model: site/cloth, at: [0, 1, -0.5]}
              - {use: net/grabbable, model: site/cloth, name: First, at: [0.5, 1, -0.5]}
              - {use: net/grabbable, model: site/cloth, name: Second, at: [-0.5, 1, -0.5]})");
        folder.Write("templates/pointing.yaml", R"(
            children:
              - {name: Ray, active: false, NetView: {}, Beam: {}, StraightPointer: {beam: .}, PointerEventSync: {}}
              - name: Board
                NetView: {}
                children:
                  - {name: Plain}
                  - {name: Shelf, children: [{name: Marked, tag: Next}]})");
    }

    // Each stage is waited for before the next request, because connecting, creating the room and
    // loading only complete over later frames. The test's own scene and templates are allowed by
    // name first, as a session takes only content that it knows.
    void Open() {
        Make("{StandInMenu: {}, Platform: {menuManager: .}, name: Platform}");
        Multiplayer& service = Multiplayer::Get();
        service.relay = relay.address();
        service.AllowScene("room");
        service.AllowTemplate("tinted", Multiplayer::Kind::Common);
        service.AllowTemplate("seat", Multiplayer::Kind::Common);
        service.AllowTemplate("pointing", Multiplayer::Kind::Common);
        service.Connect();
        Until([&] { return service.connected(); });
        service.JoinLobby();
        service.CreateRoom("ROOM");
        Until([&] { return service.inRoom(); });
        service.LoadScene("room");
        Until([&] {
            // The name alone is not enough: loading must also have reached 1 before anything is
            // instantiated in the scene.
            return SceneLoader::Get().sceneName() == "room" && service.loadProgress() == 1;
        });
    }

    void Until(const std::function<bool()>& done) {
        for (int frame = 0; !done(); ++frame) {
            // Turns a condition that never comes true into a failed test after some ten thousand
            // frames, where it would otherwise hang.
            if (frame > 10'000) throw Error("The session has not come about");
            relay.Exchange();
            Frame();
        }
    }

    /// Runs frames with the relay in step.
    void Pump(int frames = 5) {
        for (int frame = 0; frame < frames; ++frame) {
            relay.Exchange();
            Frame();
        }
        // Frames may have sent something last, so the relay is settled once more; the guest then
        // has it when the test takes its messages.
        relay.Settle();
    }

    /// The guest says it, and the user has had a few frames to hear it.
    void Say(RelayLink& guest, wire::Message message) {
        guest.Send({std::move(message)});
        relay.Settle();
        Pump();
    }

    /// The calls that have reached the guest, by name and view.
    static std::vector<std::pair<std::string, ViewId>> Calls(RelayLink& guest) {
        // Snap calls carry the part's view as their first argument, and that is the one reported;
        // a call without arguments is reported under its own view. Taking the messages also
        // removes them, so each use sees only what is new. Do not use it for calls whose first
        // argument is something other than a view.
        std::vector<std::pair<std::string, ViewId>> calls;
        for (const auto& [sender, call] : TestRelay::Take<wire::Call>(guest))
            calls.emplace_back(call.name, call.arguments.empty() ? call.view : ViewOf(call));
        return calls;
    }
    static ViewId ViewOf(const wire::Call& call) { return ValueAt<ViewId>(call.arguments, 0); }

    TestRelay relay;
};

TEST_F(SharedHelpers, AColourIsTheOwnersOnEveryCopyAndNobodyElseChangesIt) {
    Open();
    const Object& made = Multiplayer::Get().Instantiate("tinted");
    Frame();
    const auto colour = [&] {
        return made.Get<MeshRenderer>().material().GetColor(ColorProperty::_Color);
    };
    const Color own = colour();
    EXPECT_EQ(own.a, 1);

    // The guest enters after the colour was set, so whatever it hears about it must have been kept
    // for latecomers.
    RelayLink& guest = relay.Enter("ROOM", false);
    const auto heard = TestRelay::Take<wire::Call>(guest);
    ASSERT_EQ(heard.size(), 1U) << "a latecomer hears the colour that was sent before";
    const wire::Call& call = heard[0].second;
    EXPECT_EQ(call.name, "ChangeColour");
    EXPECT_EQ(call.view, made.Get<NetView>().id());
    EXPECT_TRUE(call.buffered);
    EXPECT_THAT(ValueAt<vec3>(call.arguments, 0), IsNear(vec3(own), 1e-6));

    const vec3 other{0.2F, 0.4F, 0.6F};
    Say(guest, wire::Call{call.view, "ChangeColour", {other}});
    EXPECT_EQ(colour(), own) << "only the owner colours it";
    // Keep hands the ownership to the guest. The very call that was ignored above is now obeyed,
    // so ownership is the only difference. Three components travel, and the copy gets an alpha of
    // 1.
    Say(guest, wire::Keep{call.view, true});
    Say(guest, wire::Call{call.view, "ChangeColour", {other}});
    EXPECT_EQ(colour(), Color(other, 1));
}

TEST_F(SharedHelpers, OnlyWhetherABodyIsKinematicTravelsFromItsOwner) {
    Open();
    Object& made = Multiplayer::Get().Instantiate("tinted");
    auto& body = made.Get<RigidBody>();
    const ViewId view = made.Get<NetView>().id();
    RelayLink& guest = relay.Enter("ROOM", false);
    // Discards what was sent on entering, so that the states taken below stem from the change.
    TestRelay::Take<wire::State>(guest);

    body.kinematic = false;
    Pump(10);
    auto states = TestRelay::Take<wire::State>(guest);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back().second.view, view);
    // One component with a single value: neither position nor velocity is sent along.
    EXPECT_THAT(states.back().second.components, ElementsAre(NetValues{false}));

    Say(guest, wire::Keep{view, true});
    EXPECT_FALSE(made.Get<NetView>().IsMine());
    // With the ownership gone the direction is reversed, and the user's body follows the guest.
    // The states are numbered upwards, since one with an older number would be ignored.
    Say(guest, wire::State{view, 1, true, {{true}}});
    EXPECT_TRUE(body.kinematic);
    Say(guest, wire::State{view, 2, true, {{false}}});
    EXPECT_FALSE(body.kinematic);
}

TEST_F(SharedHelpers, AnotherParticipantsGrabUnsnapsOnlyThePartThatIsSeated) {
    Open();
    const Object& seat = Multiplayer::Get().Instantiate("seat");
    auto& zone = seat.GetInChildren<SnapZoneSync>();
    Object& first = Named("First");
    Object& second = Named("Second");
    const ViewId firstView = first.Get<NetView>().id();
    std::vector<std::string> heard;
    zone.Unsnapped.Add(&owner, [&](Object& part) { heard.push_back(part.name()); });
    int seated = 0;
    zone.Snapped.Add(&owner, [&] { ++seated; });
    RelayLink& guest = relay.Enter("ROOM", false);
    // Empties the guest's messages, so that later checks start from nothing.
    Calls(guest);
    // Snapping completes over several frames, hence the wait for the event. Comparing with the
    // count from before lets it serve for both parts.
    const auto seatIn = [&](Object& part) {
        const int before = seated;
        zone.snapZone->Snap(part.Get<Interactable>());
        Until([&] { return seated > before; });
    };

    seatIn(first);
    Say(guest, wire::Keep{firstView, true});
    EXPECT_THAT(Calls(guest), Contains(std::pair{std::string("OnSnapRPC"), firstView}));
    // The grab is sent on the part's own view and says nothing of a zone. The user's side has to
    // find the zone in which the part sits, empty it and tell the others with a single
    // OnUnsnapRPC.
    Say(guest, wire::Call{firstView, "GrabRpc"});
    EXPECT_EQ(zone.snapZone->snappedObject().get(), nullptr);
    EXPECT_THAT(heard, ElementsAre("First"));
    EXPECT_THAT(Calls(guest), ElementsAre(std::pair{std::string("OnUnsnapRPC"), firstView}));

    seatIn(second);
    Pump();
    EXPECT_THAT(Calls(guest),
                Contains(std::pair{std::string("OnSnapRPC"), second.Get<NetView>().id()}));
    // The first part is loose by now while the second is seated. Grabbing the first again must
    // neither empty the zone nor send anything.
    Say(guest, wire::Call{firstView, "GrabRpc"});
    EXPECT_EQ(zone.snapZone->snappedObject().get(), &second) << "the loose part is not linked";
    EXPECT_THAT(heard, ElementsAre("First"));
    EXPECT_THAT(Calls(guest), IsEmpty());
}

TEST_F(SharedHelpers, APointersEventsNameTheSameObjectOnEveryCopy) {
    Open();
    Multiplayer::Get().Instantiate("pointing");
    auto& sync = Named<PointerEventSync>("Ray");
    Object& marked = Named("Marked");
    const ViewId ray = sync.object().Get<NetView>().id();
    const ViewId board = Named<NetView>("Board").id();
    std::vector<std::pair<std::string, const Object*>> heard;
    const auto note = [&](const char* what) {
        return [&heard, what](const PointerEventData& data) {
            heard.emplace_back(what, data.target.get());
        };
    };
    sync.Activated.Add(&owner, note("activated"));
    sync.Selected.Add(&owner, note("selected"));
    RelayLink& guest = relay.Enter("ROOM", false);
    TestRelay::Take<wire::Call>(guest);

    const vec3 point{1, 2, 3};
    sync.pointer->Selected({marked, point});
    Pump();
    const auto sent = TestRelay::Take<wire::Call>(guest);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].second.view, ray);
    EXPECT_EQ(sent[0].second.name, "OnSelectedRPC");
    // "Marked" has no view of its own, so it is named by the nearest view above it and the way
    // down from there: child 1 of "Board" is "Shelf", and child 0 of "Shelf" is "Marked".
    EXPECT_EQ(sent[0].second.arguments, (NetValues{point, board, int32_t{1}, int32_t{0}}));

    // The first two calls are heard: one without a view has no target, and one with the path 1, 0
    // finds "Marked". The other three lead nowhere and are dropped: "Plain" at 0 has no children,
    // -1 is no index, and no object has the view board + 99.
    Say(guest, wire::Call{ray, "OnActivatedRPC", {point, kNoView}});
    Say(guest, wire::Call{ray, "OnSelectedRPC", {point, board, int32_t{1}, int32_t{0}}});
    Say(guest, wire::Call{ray, "OnSelectedRPC", {point, board, int32_t{0}, int32_t{0}}});
    Say(guest, wire::Call{ray, "OnSelectedRPC", {point, board, int32_t{-1}}});
    Say(guest, wire::Call{ray, "OnSelectedRPC", {point, board + 99}});
    using Heard = std::pair<std::string, const Object*>;
    // The first entry is the user's own selection from above, raised locally as well as sent.
    EXPECT_THAT(heard, ElementsAre(Heard{"selected", &marked}, Heard{"activated", nullptr},
                                   Heard{"selected", &marked}));
    EXPECT_THAT(TestRelay::Take<wire::Call>(guest), IsEmpty()) << "what is heard is not sent on";
}

// The bare lobby, which the user drives by its buttons.
class TestLobby : public SharedHelpers {
protected:
    // Open is not called, so there is no connection yet; the lobby's start button has to bring it
    // about. Only the relay's address is set beforehand.
    TestLobby() {
        Make("{NetworkManager: {}}");
        Multiplayer::Get().relay = relay.address();
        lobby = &Make(R"(
            Canvas: {}
            UI:
              startPanel: start
              loadingPanel: loading
              lobbyPanel: lobby
              errorPanel: error
              create: create
              join: join
              errorText: message
            children:
              - {id: start}
              - {id: loading, active: false}
              - {id: lobby, active: false}
              - {id: error, active: false, children: [{id: message, Text: {}}]}
              - {use: ui/input_field, id: create, caption: Create}
              - {use: ui/input_field, id: join, caption: Join})")
                     .Get<UI>();
    }

    std::vector<std::string> Panels() {
        std::vector<std::string> shown;
        const std::pair<const char*, const Ref<Object>&> panels[] = {
            {"start", lobby->startPanel},
            {"loading", lobby->loadingPanel},
            {"lobby", lobby->lobbyPanel},
            {"error", lobby->errorPanel}};
        // Reports the panels in this fixed order, not in the order in which they were opened, so
        // tests can compare the list exactly.
        for (const auto& [name, panel] : panels)
            if (panel->active()) shown.emplace_back(name);
        return shown;
    }

    UI* lobby = nullptr;
};

TEST_F(TestLobby, ShowsWhyARoomCouldNotBeCreatedButNotWhyOneCouldNotBeJoined) {
    int lobbies = 0;
    int rooms = 0;
    NetworkManager::Instance->LobbyJoined.Add(&owner, [&] { ++lobbies; });
    NetworkManager::Instance->RoomJoined.Add(&owner, [&] { ++rooms; });
    lobby->StartButton();
    EXPECT_THAT(Panels(), ElementsAre("lobby"));
    EXPECT_EQ(lobbies, 1) << "the lobby is taken as joined at once";
    // The lobby panel is shown before the connection stands, so the test waits for it before
    // asking for a room.
    Until([] { return Multiplayer::Get().connected(); });
    Pump(20);

    relay.Enter("TAKEN", true);
    lobby->join->SetText("NOSUCH");
    lobby->JoinRoom();
    // A failed join changes nothing that could be waited for, so a fixed number of frames gives an
    // error the time to appear.
    Pump(20);
    EXPECT_THAT(Panels(), ElementsAre("lobby"));

    lobby->create->SetText("TAKEN");
    lobby->CreateRoom();
    // The error is laid over the lobby rather than replacing it, so two panels are active until it
    // is closed.
    Until([&] { return Panels().size() == 2; });
    EXPECT_THAT(Panels(), ElementsAre("lobby", "error"));
    EXPECT_EQ(lobby->errorText->text,
              std::string("Failed to Create Room: ") + Describe(wire::Failure::RoomExists));
    lobby->CloseErrorScreen();
    EXPECT_THAT(Panels(), ElementsAre("lobby"));

    lobby->create->SetText("FRESH");
    lobby->CreateRoom();
    Until([] { return Multiplayer::Get().inRoom(); });
    EXPECT_EQ(Multiplayer::Get().roomName(), "FRESH");
    // Neither the failed join nor the failed creation has counted as joining a room.
    EXPECT_EQ(rooms, 1);
    EXPECT_EQ(Logged("Player Joined Room"), 1);
}

}  // namespace
}  // namespace varnel
