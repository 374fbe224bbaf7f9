/*
 * Finds what a simulation costs by playing it twice in a child process. The first run lets the
 * scripted trainee work through the simulation and keeps the input of each frame; the second feeds
 * these inputs to a new simulator and takes the times. The child writes its figures as JSON into a
 * pipe, and the parent parses them into one list. The children run one after another, so that they
 * do not compete for the processor.
 */
#include "bench/frames.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>

#include "bench/clocks.h"
#include "bench/statistics.h"
#include "runtime/render/camera.h"
#include "runtime/render/draw_list.h"
#include "runtime/render/frame_lighting.h"
#include "runtime/toolkit/tracked_rig.h"
#include "walkthrough/module_run.h"

namespace varnel::bench {
namespace {

using Json = nlohmann::ordered_json;

constexpr float kEyeDistance = 0.064F;
constexpr float kEyeDegrees = 100;
// Roughly how many pictures are timed in a run: 1510 moves give one at every 100th frame, from 100
// to 1500, thus 15.
constexpr size_t kViews = 15;

// A run repeats exactly, so the trainee's moves can be played back without the trainee's thinking.
std::vector<InputFrame> RecordTrainee(const std::string& id) {
    Simulator simulator({}, SoundOutput::None);
    ScriptedHeadset headset;
    walkthrough::Recorder recorder(headset, {}, {});
    std::vector<InputFrame> moves;
    Input::Get().Received.Add(&recorder, [&] { moves.push_back(Input::Get().frame()); });
    const Simulation simulation = Simulation::Find(id);
    simulator.Open(simulation);
    walkthrough::ModuleRun({simulator, headset, recorder}, simulation, {}, false).Finish();
    return moves;
}

// All that the renderer does for a headset's frame before it calls the graphics driver.
RenderStats PrepareBothEyes(DrawList& list) {
    const TrackedRig& rig = *TrackedRig::Local();
    list.Collect();
    RenderStats stats;
    const auto count = [&](const Pass& pass) {
        for (const Batch& batch : pass.batches) {
            // A sheet number below zero marks a batch of one primitive, drawn in a single call: 36
            // indices and a count of 10 make 36 / 3 * 10 = 120 triangles. Otherwise the batch
            // stands for a sheet of quads, with a call for each run and two triangles for each
            // quad.
            const QuadList* quads = batch.sheet < 0 ? nullptr : &list.sheets()[batch.sheet].quads;
            stats.drawCalls += quads ? quads->runs().size() : 1;
            stats.triangles += quads ? 2 * quads->quads().size()
                                     : batch.primitive->indices.size() / 3 * batch.count;
        }
    };
    count(list.ShadowCasters(FrameLighting::Around(rig.origin->position()).shadowViewProjection));
    // A camera of the scene, such as a zoom view's, draws its picture once for both eyes.
    for (const Camera* camera : Camera::Running()) {
        if (!camera->target()) continue;
        const Picture& picture = camera->target()->picture;
        const float aspect = static_cast<float>(picture.width) / static_cast<float>(picture.height);
        const View view{camera->object().pose(),
                        FieldOfView::Symmetric(camera->fieldOfView, aspect)};
        count(list.Visible(view.ViewProjection(), view.eye.position));
    }
    // Each eye is half the distance from the head's middle, 0.032 to either side, and is counted
    // as a pass of its own.
    for (const float side : {-0.5F, 0.5F}) {
        const View view{rig.head->pose() * Pose{kRight * side * kEyeDistance},
                        FieldOfView::Symmetric(kEyeDegrees, 1)};
        count(list.Visible(view.ViewProjection(), view.eye.position));
    }
    return stats;
}

Json Measure(const std::string& id) {
    const std::vector<InputFrame> moves = RecordTrainee(id);
    Simulator simulator({}, SoundOutput::Loopback);
    ScriptedHeadset headset;
    // In the menu the graphics have already been started.
    headset.Capture(1280, 720);
    const Simulation simulation = Simulation::Find(id);
    const double load = WallMilliseconds([&] {
        simulator.Open(simulation);
        headset.input = moves.front();
        simulator.Frame(headset);
        headset.Capture(1280, 720);
    });

    DrawList list;
    RenderStats most;
    std::vector<double> cpu;
    std::vector<double> pictures;
    for (size_t frame = 1; frame < moves.size(); ++frame) {
        headset.input = moves[frame];
        const double start = ThreadMilliseconds();
        simulator.Frame(headset);
        const RenderStats stats = PrepareBothEyes(list);
        cpu.push_back(ThreadMilliseconds() - start);
        // The two maxima are kept apart and may come from different frames.
        most = {std::max(most.drawCalls, stats.drawCalls),
                std::max(most.triangles, stats.triangles)};
        if (frame % (moves.size() / kViews) != 0) continue;
        // The first picture of a view also uploads its new models and letters.
        headset.Capture(1280, 720);
        pictures.push_back(WallMilliseconds([&] { headset.Capture(1280, 720); }));
    }
    // A replay that drifted from the recording could end in an earlier step, and its figures would
    // then be for something else.
    const auto& steps = Scene::Get().root().GetInChildren<StepManager>();
    if (steps.currentStep && !steps.currentStep->InLastInternalStep())
        throw Error("{} did not repeat its run", id);
    // Linux gives the peak in kilobytes, hence the division by 1024. It covers the process's whole
    // life, the recording included.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {{"id", id},
            {"cpu_ms_p99", Quantile(cpu, 0.99)},
            {"draw_calls_max", most.drawCalls},
            {"triangles_max", most.triangles},
            {"load_ms", load},
            {"peak_mb", usage.ru_maxrss / 1024},
            {"software_fps", 1000 / Quantile(pictures, 0.5)}};
}

Json MeasureApart(const std::string& id) {
    std::array<int, 2> ends{};
    const pid_t child = pipe(ends.data()) == 0 ? fork() : -1;
    if (child < 0) throw Error("No process can be started for {}", id);
    if (child == 0) {
        // dprintf writes straight to the descriptor, and _exit runs no exit handlers and flushes
        // no buffers copied from the parent. A failed measurement writes nothing.
        log::Guarded([&] { dprintf(ends[1], "%s", Measure(id).dump().c_str()); });
        _exit(0);
    }
    // With the parent's copy of the write end still open, the read below would wait forever for a
    // child that ended without writing.
    close(ends[1]);
    // So short a message comes through a pipe in one piece.
    std::string figures(PIPE_BUF, '\0');
    // A failed read gives -1, which is taken as 0 bytes and so ends in the error below.
    figures.resize(std::max<ssize_t>(read(ends[0], figures.data(), figures.size()), 0));
    close(ends[0]);
    waitpid(child, nullptr, 0);
    if (figures.empty()) throw Error("{} could not be measured", id);
    return Json::parse(figures);
}

}  // namespace

Json MeasureFrames(std::vector<std::string> ids) {
    if (ids.empty()) {
        // The simulator lives only in this block, so it is gone from the parent before the first
        // fork.
        const Simulator simulator({}, SoundOutput::None);
        for (const Simulation& simulation : Simulation::All()) {
            if (!simulation.name.empty()) ids.push_back(simulation.id);
        }
    }
    Json all = Json::array();
    for (const std::string& id : ids) all.push_back(MeasureApart(id));
    return all;
}

}  // namespace varnel::bench
