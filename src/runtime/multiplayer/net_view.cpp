#include "runtime/multiplayer/net_view.h"

namespace varnel {

REGISTER_TYPE(NetView);

void NetView::Receive(std::string_view call) {
    if (const auto found = calls_.find(call); found != calls_.end()) found->second();
}

}  // namespace varnel
