#pragma once

#include <string>
#include <vector>

#include "app/GameNumber.h"

namespace glim {

/// A custom event without payload: the star count has changed.
inline constexpr const char* kStarChangeEvent = "star_change_notify";

/// The player's lasting progress. Nothing is cached: each call reads the stored settings, and each change is on disk
/// when it returns. The photo lists are in game/progress/Photos.h.
namespace DataManager {

/// From 0 to 9999; a stored value outside that is repaired.
int getTotalStars();
/// Refuses a change that would leave fewer than none, so this is also how a price is paid.
bool addStars(int delta, bool notify);

// An item's key is its category, "_" and its number. All wing styles share their patterns.

bool isItemGetted(const std::string& key);
/// Also takes the item off the waiting list.
void setItemGetted(const std::string& key);
/// The items that have been won but not yet collected from a menu.
std::vector<std::string> getWaitGetItems();
bool isWaitItemGetted(const std::string& key);
/// An item that is owned already does not go on the list.
void setItemWaitGet(const std::string& key, bool wait);

/// The day of the last daily gift, from 0 to 7, and its date as eight digits.
long getGiftLastDays();
long getGiftLastDate();
void setCurrentGiftDays(int day);
void setCurrentGiftDate();

void minigameCompleted(GameNumber game);
/// True after exactly one completion.
bool isMiniGameFirstComplete(GameNumber game);

void setWitchMagic();
bool isWitchMagic();

/// Lists are stored joined with "#".
std::vector<std::string> loadVectorValue(const std::string& key, const std::string& fallback = "");
bool saveVectorValue(const std::vector<std::string>& items, const std::string& key);

}  // namespace DataManager
}  // namespace glim
