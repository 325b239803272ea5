#pragma once

#include "engine/scene/Node.h"

/// The corners of the main map that are for grown-ups. Some stores forbid some of them.
namespace glim::MakerServices {

bool hidesParentsPage();
bool hidesInfoDialog();
bool offersMoreGames();

void showParentsPage();
void showPrivacyPolicy();
void showMoreGames();
/// One channel wants a button to its own games above everything else; on the others this does nothing.
void addChannelButton(Node& scene, Vec2 position, float scale);
/// Offers to write to the maker and to rate the game.
void showInfoDialog();

}  // namespace glim::MakerServices
