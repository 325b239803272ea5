#pragma once

#include "scenes/p010/Garden.h"

namespace glim {

class QFLayer;

/// The garden's second step: a leaf brings three seeds, and each goes into its own hole.
class Planting {
public:
    Planting(Garden& garden, Callback onDone);

    void start();

private:
    void prepareSeed(const Plot& plot);
    void lift(const Plot& plot);
    void onSeedHome(const Plot& plot);
    void plant(const Plot& plot);
    void sprout(const Plot& plot);
    void hintFromSeed(float seconds, std::string voice = {});
    /// Never the same effect twice running.
    std::string getRandomParticleName();

    Garden& m_garden;
    Callback m_onDone;
    QFLayer* m_seedLayer;
    std::string m_lastParticle;
};

}  // namespace glim
