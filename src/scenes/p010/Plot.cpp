/*
 * Finds a plot's nodes in the layout by names built from its number.
 */
#include "scenes/p010/Plot.h"

#include <fmt/core.h>

#include "game/base/PBase.h"

namespace glim {

// Number 2 gives xuxian2, hole002, seed002_s and soil02. The count of zeros differs from name to
// name, so the patterns must match the layout exactly.
Plot::Plot(PBase& scene, int number)
    : number(number),
      outline(scene.sprite(fmt::format("xuxian{}", number))),
      hole(scene.sprite(fmt::format("hole00{}", number))),
      spot(scene.sprite(fmt::format("seed00{}_s", number))),
      soil(scene.sprite(fmt::format("soil0{}", number))),
      seed(scene.sprite(fmt::format("seed00{}", number))),
      seedShadow(scene.sprite(fmt::format("shadow00{}", number))),
      mushroom(scene.skeleton(fmt::format("seedSkeleton00{}", number))) {}

}  // namespace glim
