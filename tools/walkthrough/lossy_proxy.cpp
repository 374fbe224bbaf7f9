/*
 * Passes UDP datagrams between clients and a target port on the loopback, losing about one in
 * twenty and holding the rest back for 100 ms, each way. Serve does it all in one endless loop on
 * the calling thread: wait briefly, drain the sockets into a queue, send what is due.
 */
#include "walkthrough/lossy_proxy.h"

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <random>
#include <vector>

#include "runtime/core/error.h"

namespace varnel::walkthrough {
namespace {

using Steady = std::chrono::steady_clock;

constexpr double kLoss = 0.05;
constexpr std::chrono::milliseconds kDelay{100};
constexpr int kPollMs = 2;
constexpr size_t kLargestDatagram = 4096;

struct Datagram {
    Steady::time_point due;
    int socket;
    uint16_t to;
    std::string bytes;
};

sockaddr_in Loopback(uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

int OpenSocket() {
    // Port 0 lets the system choose a free one, which port() reads back.
    const sockaddr_in any = Loopback(0);
    const int opened = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    if (bind(opened, reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0)
        throw Error("The proxy gets no port");
    return opened;
}

// The port that it came from, or zero when nothing has come.
uint16_t ReceiveFrom(int socket, std::string& bytes) {
    sockaddr_in from{};
    socklen_t length = sizeof from;
    bytes.resize(kLargestDatagram);
    const ssize_t size = recvfrom(socket, bytes.data(), bytes.size(), 0,
                                  reinterpret_cast<sockaddr*>(&from), &length);
    // On failure size is -1, which becomes an empty string, and the zeroed address gives port 0.
    bytes.resize(std::max<ssize_t>(size, 0));
    return ntohs(from.sin_port);
}

}  // namespace

LossyProxy::LossyProxy() : socket_(OpenSocket()) {}

LossyProxy::~LossyProxy() {
    close(socket_);
}

uint16_t LossyProxy::port() const {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

void LossyProxy::Serve(uint16_t target) const {
    // The first socket faces the clients; each further one stands in for the client at that port.
    std::vector<pollfd> sockets{{socket_, POLLIN}};
    // Runs parallel to sockets; the 0 fills the first socket's place and matches no client, as a
    // port of 0 ends the receiving loop.
    std::vector<uint16_t> clients{0};
    const auto standInFor = [&](uint16_t client) {
        const size_t index = std::ranges::find(clients, client) - clients.begin();
        if (index == clients.size()) {
            clients.push_back(client);
            sockets.push_back({OpenSocket(), POLLIN});
        }
        return sockets[index].fd;
    };
    std::deque<Datagram> underWay;
    // Default seeding gives the same draws on every run.
    std::mt19937 random;
    for (std::string bytes;;) {
        // The short timeout lets delayed datagrams leave though nothing arrives.
        poll(sockets.data(), sockets.size(), kPollMs);
        // By index, because standInFor may grow the vector meanwhile.
        for (size_t i = 0; i < sockets.size(); ++i) {
            while (const uint16_t from = ReceiveFrom(sockets[i].fd, bytes)) {
                if (std::bernoulli_distribution(kLoss)(random)) continue;
                underWay.push_back({Steady::now() + kDelay, i == 0 ? standInFor(from) : socket_,
                                    i == 0 ? target : clients[i], bytes});
            }
        }
        // All wait equally long, so the queue is in order of due time and its front is enough to
        // look at.
        for (; !underWay.empty() && underWay.front().due <= Steady::now(); underWay.pop_front()) {
            const Datagram& next = underWay.front();
            const sockaddr_in to = Loopback(next.to);
            sendto(next.socket, next.bytes.data(), next.bytes.size(), 0,
                   reinterpret_cast<const sockaddr*>(&to), sizeof to);
        }
    }
}

}  // namespace varnel::walkthrough
