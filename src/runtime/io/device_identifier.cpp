#include "runtime/io/device_identifier.h"

#include <fstream>

#include "runtime/io/cipher.h"

namespace varnel {
namespace {

constexpr size_t kBytes = 16;
// A container often has no machine id, and then its host name has to do.
constexpr const char* kSources[]{"/etc/machine-id", "/var/lib/dbus/machine-id",
                                 "/proc/sys/kernel/hostname"};

}  // namespace

std::string DeviceIdentifier() {
    std::string machine;
    for (const char* source : kSources) {
        if (machine.empty()) std::ifstream(source) >> machine;
    }
    return ToHex(Sha256("varnel device " + machine).substr(0, kBytes));
}

}  // namespace varnel
