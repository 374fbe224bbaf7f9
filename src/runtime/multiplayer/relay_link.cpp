#include "runtime/multiplayer/relay_link.h"

#include "runtime/multiplayer/codec.h"

namespace varnel {
namespace {

// However much is sent to us, a frame comes to its end and memory does not run out.
constexpr int kMostAtOnce = 2'000;
constexpr size_t kMostUnread = 100'000;
// Room for the sender that the relay writes in.
constexpr size_t kStampBytes = 2;

}  // namespace

void RelayLink::Exchange() {
    for (int count = 0; count < kMostAtOnce && !failure_; ++count) {
        const std::optional<Transport::News> news = transport_.Poll();
        if (!news) return;
        if (news->kind == Transport::News::Connected) {
            established_ = true;
        } else if (news->kind == Transport::News::Ended) {
            failure_ = established_ || news->word != 0 ? static_cast<wire::Failure>(news->word)
                                                       : wire::Failure::Unreachable;
        } else if (inbox.size() >= kMostUnread) {
            failure_ = wire::Failure::TooMuchTraffic;
        } else if (auto packet = wire::Decode(news->bytes)) {
            inbox.push_back(std::move(*packet));
        }
    }
}

void RelayLink::Send(wire::Packet packet) {
    const bool reliable = IsReliable(packet.message);
    const std::string bytes = Encode(std::move(packet));
    if (bytes.size() + kStampBytes > wire::kMostMessageBytes)
        throw Error("A message of {} bytes is too big for the relay", bytes.size());
    transport_.Send(0, bytes, reliable);
}

}  // namespace varnel
