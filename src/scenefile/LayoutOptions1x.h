#pragma once

#include <optional>
#include <string>

#include "scenefile/LayoutJson.h"

/// What the "options" of a first-generation widget do to its node.
namespace glim {

class Node;

/// A skeleton widget's "customProperty", which is JSON inside a string.
struct SkeletonProperty {
    std::string skeletonFile;
    std::string atlasFile;
    std::string skin;
    std::string animation;
    bool loop = false;
};

/// Nothing unless both files are named. Safe on any thread.
std::optional<SkeletonProperty> readSkeletonProperty(LayoutJson options);

/// The keys of the node's own kind.
void readWidgetOptions(LayoutJson options, Node& node, bool useSpriteFrames);
/// The keys that every kind has; they come after the kind's own, and become the node's home state.
void readWidgetPlace(LayoutJson options, Node& node);

}  // namespace glim
