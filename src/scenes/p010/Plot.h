#pragma once

namespace glim {

class PBase;
class QFSkeletonAnimation;
class QFSprite;

/// One of the garden's three places for a mushroom, with the nodes of the layout that belong to it.
struct Plot {
    Plot(PBase& scene, int number);

    /// From 1 to 3.
    int number;
    /// The dashes that show where to dig.
    QFSprite* outline;
    QFSprite* hole;
    /// Shows which seed belongs here. Every tool aims at it.
    QFSprite* spot;
    /// The earth over the planted seed.
    QFSprite* soil;
    QFSprite* seed;
    QFSprite* seedShadow;
    QFSkeletonAnimation* mushroom;
};

}  // namespace glim
