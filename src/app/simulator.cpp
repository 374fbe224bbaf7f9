#include "app/simulator.h"

#include "app/build_info.h"

namespace varnel {
namespace {

std::vector<std::filesystem::path> ContentFolders(const Settings& settings) {
    std::vector<std::filesystem::path> folders = settings.contentFolders;
    for (const auto& shipped : ShippedContent()) folders.push_back(shipped);
    return folders;
}

}  // namespace

Simulator::Simulator(const Settings& settings, SoundOutput sound)
    : settings_(settings), runtime_(ContentFolders(settings), sound) {
    RelayAddress& relay = Multiplayer::Get().relay;
    relay.host = settings.relayHost.value_or(relay.host);
    relay.port = settings.relayPort;
    SceneLoader::Get().Instantiate(Template{"audio_manager"}, {.id = "AudioManager"});
}

void Simulator::LoadScene(const std::string& scene) {
    const auto load = SceneLoader::Get().Load(scene);
    while (!load->done) SceneLoader::Get().Advance();
    if (!load->error.empty()) throw Error("{}", load->error);
}

void Simulator::Open(const Simulation& simulation) {
    LoadScene(simulation.scene);
    SceneLoader::Get().Instantiate(simulation.simTemplate);
}

}  // namespace varnel
