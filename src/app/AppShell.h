#pragma once

#include <cstdint>

#include "app/SessionTimer.h"
#include "engine/Engine.h"

namespace glim {

/// The engine's way into the game: the launch, and the trips to the background and back.
class AppShell : public Application {
public:
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;

private:
    std::int64_t m_backgroundTime = 0;
    SessionTimer m_sessionTimer;
};

}  // namespace glim
