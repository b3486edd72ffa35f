#pragma once
// The settings the shell reads: the platform's, or the built-in defaults on a platform that
// gives none, so the launcher, the section roots and the more-apps panel always agree.

#include "platform/context.hpp"
#include "platform/settings.hpp"

namespace shell {

inline const platform::Settings& settings_in_use(const platform::Context& context) {
    static const platform::Settings defaults = platform::Settings::defaults();
    return context.settings ? *context.settings : defaults;
}

}  // namespace shell
