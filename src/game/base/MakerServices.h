#pragma once

/// The corners of the main map that are for grown-ups. Some stores forbid some of them.
namespace glim::MakerServices {

bool hidesParentsPage();
bool hidesInfoDialog();
bool offersMoreGames();

void showParentsPage();
void showPrivacyPolicy();
void showMoreGames();
/// Offers to write to the maker and to rate the game.
void showInfoDialog();

}  // namespace glim::MakerServices
