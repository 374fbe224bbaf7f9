/*
 * Holds small networked components: one shares a random colour, and one shows the state of the
 * room on a card.
 */
#include "net/net_helpers.h"

#include <random>

#include "runtime/multiplayer/multiplayer.h"
#include "runtime/render/mesh_renderer.h"

namespace varnel {
namespace {

vec3 RandomColor() {
    std::random_device entropy;
    const auto draw = [&] { return std::uniform_real_distribution<float>()(entropy); };
    // Turns a random hue into red, green and blue. A draw of 0 gives (0, 4, 2), which the next
    // line turns into (1, 0, 0), pure red. The two later draws blend it with white and darken it.
    const vec3 sixths = glm::mod(draw() * 6 + vec3(0, 4, 2), 6.0F);
    const vec3 hue = glm::clamp(glm::abs(sixths - 3.0F) - 1.0F, 0.0F, 1.0F);
    const vec3 saturated = glm::mix(vec3(1), hue, draw());
    return saturated * draw();
}

}  // namespace

REGISTER_TYPE(NetRigidbodyView);
REGISTER_TYPE(ChangeColor);
REGISTER_TYPE(RoomCard);
REGISTER_TYPE(AnalyticsManager);
REGISTER_TYPE(dwsfrwrf);

void ChangeColor::Validate() {
    netView = object().Get<NetView>();
    netView->On("ChangeColour", Caller::Owner).Add(this, &ChangeColor::ChangeColour);
}

void ChangeColor::OnStart() {
    // Only the owner draws a colour and sends it; if each participant drew its own, they would
    // differ.
    if (netView->IsMine()) netView->Call("ChangeColour", Audience::AllBuffered, {RandomColor()});
}

void ChangeColor::ChangeColour(const NetCall& call) {
    object().Get<MeshRenderer>().material().SetColor(ColorProperty::_Color,
                                                     Color(call.Get<vec3>(0), 1));
}

void RoomCard::OnUpdate() {
    const Multiplayer& service = Multiplayer::Get();
    card->SetActive(service.inRoom());
    // Outside a room the card is hidden and the label keeps its last text.
    if (!service.inRoom()) return;
    // While the relay is silent, nobody knows who is still there.
    if (service.relaySilent())
        return void(label->text =
                        fmt::format("Code {}\nNo answer from the others", service.roomName()));
    label->text = fmt::format("Code {}\n{} in the session", service.roomName(),
                              service.participants().size());
}

}  // namespace varnel
