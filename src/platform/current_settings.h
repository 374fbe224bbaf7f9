#pragma once

#include "runtime/core/service.h"
#include "runtime/core/settings.h"

namespace varnel {

/// The settings that this run was started with, for the components that need them.
class CurrentSettings : public Service<CurrentSettings>, public Settings {
public:
    explicit CurrentSettings(const Settings& settings) : Settings(settings) {}
};

}  // namespace varnel
