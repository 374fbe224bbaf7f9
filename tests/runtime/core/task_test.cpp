/*
 * Exercises coroutine tasks, events and tweens against simulated time, which passes only as the
 * tests call Frame or Wait. The coroutines of Worker leave words in a string, so one comparison
 * shows which steps ran and in what order. Errors thrown in tasks and handlers do not reach the
 * caller; they are logged, and the tests collect them with TakeErrors. The last test reloads the
 * scene and checks that events, tweens, waiting tasks and references let go of what was destroyed.
 */
#include "runtime/scene/motions.h"
#include "support/scene_test.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Worker : Owner {
    // This runs while `notes` and `count` still exist; the destructor of the base class would come
    // only after they are gone.
    ~Worker() override { Expire(); }

    Task Listen(Event<>& event) {
        notes += "start ";
        co_await event;
        notes += "heard ";
    }
    Task Fail(double after) {
        // With 0 the error is thrown before the first suspension, inside the call itself;
        // otherwise it is thrown when the delay has passed.
        if (after > 0) co_await Delay(after);
        throw Error("broken");
    }
    Task AwaitFailure(double after) {
        co_await Fail(after);
        notes += "went on ";
    }
    Task Note(double after) {
        co_await Delay(after);
        notes += fmt::format("{} ", after);
    }
    Task AwaitNote() { co_await Note(1); }
    Task CancelSelf(const Task& self) {
        // A task runs at once, so `self` is not yet assigned when the body begins. Waiting a frame
        // lets the caller store the handle that is then cancelled.
        co_await NextFrame();
        self.Cancel();
        co_await Note(0);
        notes += "went on ";
    }
    void Count() { ++count; }

    std::string notes;
    int count = 0;
};

using Tasks = SceneTest;
using Events = SceneTest;
using Tweens = SceneTest;

TEST_F(Tasks, RunAtOnceAndResumeInsideTheRaise) {
    Worker worker;
    Event<> event;
    worker.Listen(event);
    EXPECT_EQ(worker.notes, "start ");
    event();
    event();
    EXPECT_EQ(worker.notes, "start heard ");
}

TEST_F(Tasks, WakeInTheOrderOfTheirTimesEvenAfterALongFrame) {
    // The times are given out of order, so the notes show the order of waking. The frame of 2 s
    // counts as 0.25 s, which reaches 0.1 and 0.2 but not 0.3.
    Worker worker;
    for (const double after : {0.2, 0.1, 0.3}) worker.Note(after);
    headset.input.seconds = 2;
    Frame();
    EXPECT_EQ(worker.notes, "0.1 0.2 ") << "a stall counts as a quarter of a second";
}

TEST_F(Tasks, AnErrorEndsTheAwaitingChainAloneAndIsLoggedOnce) {
    Worker worker;
    worker.Note(1);
    worker.AwaitFailure(0);
    const Task kept = worker.AwaitFailure(0.5);
    Wait(1.1);
    EXPECT_EQ(worker.notes, "1 ");
    // One error for each chain, though each passes through both Fail and AwaitFailure; the
    // unrelated Note still finishes.
    EXPECT_THAT(TakeErrors(), ElementsAre("broken", "broken"));
}

TEST_F(Tasks, CancellingEndsWhatTheyAwaitEvenFromInside) {
    Worker worker;
    // Cancelling the outer task must also end the Note it awaits, or "1 " would appear within the
    // 2 s.
    worker.AwaitNote().Cancel();
    Task self;
    self = worker.CancelSelf(self);
    Wait(2);
    EXPECT_EQ(worker.notes, "");
}

TEST_F(Events, ChangesDuringARaiseCountFromTheNext) {
    Worker worker;
    ListenerList<> list;
    list.Once(&owner, [&] {
        // Remove drops both registrations of Count, yet both still run in this raise, giving 2. In
        // the next raise neither runs, so the count stays at 2 and only the new handler is heard.
        list.Remove(&worker, &Worker::Count);
        list.Add(&owner, [&] { worker.notes += "new "; });
    });
    list.Add(&worker, &Worker::Count);
    list.Add(&worker, &Worker::Count);
    list();
    EXPECT_EQ(std::pair(worker.count, worker.notes), std::pair(2, std::string()));
    list();
    EXPECT_EQ(std::pair(worker.count, worker.notes), std::pair(2, std::string("new ")));
}

TEST_F(Events, ACallbackDropsOneRegistrationAndSurvivesAFailingHandler) {
    Worker worker;
    Event<int> event;
    event.Add(&owner, [] { throw Error("broken"); });
    event.Add(&worker, &Worker::Count);
    event.Add(&worker, &Worker::Count);
    // Unlike the Remove of ListenerList above, this drops one of the two registrations, so the
    // count ends at 1.
    event.Remove(&worker, &Worker::Count);
    event(7);
    EXPECT_EQ(worker.count, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(Tweens, RunInSequenceAndBackAgain) {
    Object& object = Make("{}");
    int ends = 0;
    // X and Y move together in the first second and the appended move takes another. Two passes,
    // there and back, last 4 s, and OnComplete is called once at their end rather than after each
    // pass.
    Tween(owner, MoveTo(object, X, 2, 1))
        .Join(MoveTo(object, Y, 4, 1))
        .Append(MoveTo(object, X, 3, 1))
        .Yoyo(2)
        .OnComplete([&] { ++ends; });
    Wait(1);
    EXPECT_THAT(object.position(), IsNear(vec3(2, 4, 0), 1e-3));
    Wait(1);
    EXPECT_THAT(object.position(), IsNear(vec3(3, 4, 0), 1e-3));
    Wait(3);
    EXPECT_THAT(object.position(), IsNear(vec3(0), 1e-5));
    EXPECT_EQ(ends, 1);
}

TEST_F(Tweens, KillStopsShortCompleteJumpsAndTurnsTakeTheShortWay) {
    Object& object = Make("{turn: [0, 170, 0]}");
    int ends = 0;
    const Tween turn = Tween(owner, RotateTo(object, {0, -170, 0}, 1)).OnComplete([&] { ++ends; });
    const Tween scale = Tween(owner, ScaleTo(object, vec3(5), 1)).OnComplete([&] { ends += 10; });
    Wait(0.3);
    turn.Kill();
    scale.Complete();
    Wait(1);
    // The turn starts at 170 and would end at 170 in size too, so a heading above 175 means that
    // it went through 180 and stopped on the way.
    EXPECT_GT(std::abs(Heading(object.rotation())), 175);
    EXPECT_EQ(object.localScale(), vec3(5));
    EXPECT_EQ(ends, 10);
}

TEST_F(Tasks, AllWorkEndsWithItsScene) {
    // Static, so that the event outlives the scene whose object listens to it.
    static Event<> lasting;
    simulator.LoadScene("reactor");
    Object& object = Make("{name: Part}");
    auto calls = std::make_shared<int>(0);
    const auto count = [calls] { ++*calls; };
    const auto never = [] { return false; };
    lasting.Add(&object, count);
    Tween(object, MoveTo(object, vec3(1), 1)).OnComplete(count);
    // NOLINTNEXTLINE(bugprone-unused-raii): a tween runs on without its handle.
    Tween(owner, MoveTo(object, vec3(1), 1));
    const Task waiting = walkthrough::WaitFor(object, never, 100);
    Ref<Object> field = Ref<Object>::ForField("leftKey");
    EXPECT_THAT(ErrorOf([&] { *field; }), HasSubstr("'leftKey' is empty"));
    field = object;
    Wait(0.5);

    simulator.LoadScene("reactor");
    Wait(2);
    lasting();
    EXPECT_EQ(*calls, 0);
    // The two holders are `calls` and the copy captured by `count`; the event and the tween must
    // have released theirs.
    EXPECT_EQ(calls.use_count(), 2) << "nothing but this test holds a copy of the handler";
    EXPECT_FALSE(waiting.running());
    EXPECT_THAT(ErrorOf([&] { *field; }),
                HasSubstr("'leftKey' names something that has been destroyed"));
}

}  // namespace
}  // namespace varnel
