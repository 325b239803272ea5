#pragma once

#include "game/base/PBase.h"
#include "scenes/p009/Species.h"

namespace glim::search {

/// One of the wood's animals: its figure, its icon, the arrow that gives it away, and its way through the dark.
class Animal {
public:
    /// `tag` counts from 1, in the order of `kSpecies`.
    Animal(PBase& scene, QFSkeletonAnimation& figure, int tag);

    const Species& species() const { return *m_species; }
    QFSkeletonAnimation& figure() const { return *m_figure; }
    QFSprite& icon() const { return *m_icon; }

    /// Leaves its hiding place, goes its way once, and calls `onHidden` when it is back.
    void roam(Callback onHidden);
    /// Stops where it is, upright and in its setup pose.
    void halt();
    /// Ends its animations and takes the setup pose.
    void resetPose();

    /// Whether the light shows it well enough to be tapped.
    bool isLitBy(const Rect& spot) const;
    bool touches(const Rect& spot) const;

    void blinkArrow();
    void hideArrow();

private:
    void initArrow(PBase& scene, int tag);
    Action* walk();
    Action* hop();
    Action* fly();
    Action* drop();
    /// The pause that every route but the drop has.
    Action* rest();

    const Species* m_species;
    QFSkeletonAnimation* m_figure;
    QFSprite* m_icon;
    /// Stands for the body of an animal that drops, whose figure stays at the top of its thread.
    QFLayer* m_danglingBody = nullptr;
    QFSprite* m_arrow = nullptr;
};

}  // namespace glim::search
