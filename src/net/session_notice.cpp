#include "net/session_notice.h"

#include "runtime/core/clock.h"
#include "runtime/multiplayer/multiplayer.h"

namespace varnel {
namespace {

// After the connection has been given up, the notice stays long enough to be read.
constexpr double kReadingTime = 8;

}  // namespace

REGISTER_TYPE(SessionNotice);

void SessionNotice::OnStart() {
    label->text = lostText;
    card->SetActive(false);
    Multiplayer::Get().Failed.Add(this, &SessionNotice::OnFailed);
}

// A relay that is shut down says goodbye at once; one that fails falls silent first. A join that
// is refused, or a relay that cannot be reached, loses nothing.
void SessionNotice::OnFailed(wire::Failure) {
    if (!std::exchange(inRoom_, false)) return;
    lostAt_ = Now();
    label->text = endedText;
}

void SessionNotice::OnUpdate() {
    const Multiplayer& service = Multiplayer::Get();
    inRoom_ = service.inRoom();
    if (inRoom_ && service.relaySilent()) {
        lostAt_ = Now();
        silent_ = true;
        label->text = lostText;
    } else if (std::exchange(silent_, false) && service.connected()) {
        // It was heard again before the connection was given up, so nothing has been lost.
        lostAt_ = -kInfinity;
    }
    card->SetActive(Now() - lostAt_ < kReadingTime);
}

}  // namespace varnel
