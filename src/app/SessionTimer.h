#pragma once

#include "engine/core/Object.h"

namespace glim {

/// Does the start-of-session work once the game has settled: it updates the list of the maker's other games and lets
/// the store ask for a rating.
class SessionTimer : public Object {
public:
    /// Each counts apart from the other; asking again while it is pending changes nothing.
    void sessionStart();
    void sessionResume();
};

}  // namespace glim
