#include "app/build_info.h"

namespace varnel {

const char* Version() {
    return VARNEL_VERSION;
}

std::vector<std::filesystem::path> ShippedContent() {
    return {VARNEL_CONTENT, VARNEL_BAKED};
}

}  // namespace varnel
