#pragma once

#include "engine/core/Service.h"
#include "engine/io/Settings.h"

namespace glim {

/// A switch that is kept in the settings as 1 for muted.
class MuteSwitch {
public:
    constexpr explicit MuteSwitch(const char* key) : m_key(key) {}

    bool isOn() const { return service<Settings>().getInt(m_key) == 1; }

    /// Tells whether that was a change.
    bool set(bool mute) const {
        const bool changes = mute != isOn();
        service<Settings>().set(m_key, mute ? 1 : 0);
        return changes;
    }

private:
    const char* m_key;
};

}  // namespace glim
