#pragma once

#include <string_view>

#include "support/Harness.h"

namespace glim {

/// Hands any bytes to one of the game's file readers, and then uses what came of them as the game would.
class Readers {
public:
    Readers();

    /// `reader` is "layout", "skeleton", "atlas", "model", "map", "plist" or "settings"; false for any other.
    bool feed(std::string_view reader, std::string_view bytes);

private:
    void readLayout(std::string_view bytes);
    void readSkeleton(std::string_view skeleton, std::string_view atlas);
    void readModel(std::string_view bytes);
    void readMap(std::string_view bytes);
    void readPlist(std::string_view bytes);
    void readSettings(std::string_view bytes);
    void watch(Node* node);

    TemporaryFolder m_files;
    Harness m_harness;
    std::string m_soundSkeleton;
    std::string m_soundAtlas;
};

}  // namespace glim
