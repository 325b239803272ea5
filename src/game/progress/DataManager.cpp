/*
 * Keeps stars, owned and waiting items, daily gift marks and minigame completions as entries in
 * the settings. Item lists pass through loadVectorValue and saveVectorValue, which turn them into
 * single strings and back. Owning an item and waiting for it are linked: setItemGetted takes the
 * item's ownership key off the waiting list, and setItemWaitGet consults ownership before adding.
 */
#include "game/progress/DataManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>

#include "app/HVUtils.h"
#include "bridge/Strings.h"
#include "bridge/Time.h"
#include "engine/core/Events.h"
#include "engine/core/Service.h"
#include "engine/io/Settings.h"

namespace glim::DataManager {
namespace {

constexpr const char* kStarsKey = "total_stars";
constexpr const char* kOwnedKey = "getted_items";
constexpr const char* kWaitingKey = "waitget_items";
constexpr const char* kGiftDayKey = "gift_last_days";
constexpr const char* kGiftDateKey = "gift_last_date";
constexpr const char* kWitchKey = "witch_magic";

constexpr int kMostStars = 9999;
constexpr int kMostCompletions = 2;
constexpr std::string_view kWingPattern = "p003_pattern";

Settings& settings() {
    return service<Settings>();
}

bool listHolds(const char* listKey, const std::string& item) {
    return std::ranges::count(loadVectorValue(listKey), item) > 0;
}

std::string ownershipKey(const std::string& key) {
    if (!key.starts_with(kWingPattern)) return key;
    // Wing pattern keys shrink to the prefix and the number after the last underscore, so
    // "p003_pattern2_5" and "p003_pattern4_5" both become "p003_pattern_5" and count as one
    // possession.
    return fmt::format("{}_{}", kWingPattern, QFUtils::parseInt(key.substr(key.rfind('_') + 1)));
}

std::string completionKey(GameNumber game) {
    return fmt::format("complete_game{}", toInt(game));
}

}  // namespace

int getTotalStars() {
    const int stored = settings().getInt(kStarsKey);
    const int valid = std::clamp(stored, 0, kMostStars);
    // The repaired value is written back only when it differs, so an ordinary read causes no
    // write.
    if (valid != stored) settings().set(kStarsKey, valid);
    return valid;
}

bool addStars(int delta, bool notify) {
    // The total is at most 9999, so capping delta at INT_MAX - 9999 keeps the sum from
    // overflowing.
    const int total = getTotalStars() + std::min(delta, INT_MAX - kMostStars);
    if (total < 0) return false;
    // The sum may pass the limit here: 9990 plus 20 stores 10010, and the next getTotalStars cuts
    // it to 9999.
    settings().set(kStarsKey, total);
    if (notify) service<Events>().post(kStarChangeEvent);
    return true;
}

bool isItemGetted(const std::string& key) {
    return listHolds(kOwnedKey, ownershipKey(key));
}

void setItemGetted(const std::string& key) {
    if (isItemGetted(key)) return;
    auto owned = loadVectorValue(kOwnedKey);
    owned.push_back(ownershipKey(key));
    // Both list changes go into one batch, so they are stored together.
    settings().batch([&] {
        saveVectorValue(owned, kOwnedKey);
        setItemWaitGet(owned.back(), false);
    });
}

std::vector<std::string> getWaitGetItems() {
    return loadVectorValue(kWaitingKey);
}

bool isWaitItemGetted(const std::string& key) {
    return listHolds(kWaitingKey, key);
}

void setItemWaitGet(const std::string& key, bool wait) {
    auto waiting = getWaitGetItems();
    const auto found = std::ranges::find(waiting, key);
    if (found != waiting.end()) {
        // A key already waiting is left alone, so it is not listed twice.
        if (wait) return;
        waiting.erase(found);
    } else if (wait && !isItemGetted(key)) {
        waiting.push_back(key);
    }
    saveVectorValue(waiting, kWaitingKey);
}

long getGiftLastDays() {
    return QFUtils::parseInt(settings().getString(kGiftDayKey));
}

long getGiftLastDate() {
    return QFUtils::parseInt(settings().getString(kGiftDateKey));
}

void setCurrentGiftDays(int day) {
    settings().set(kGiftDayKey, std::to_string(day));
}

void setCurrentGiftDate() {
    settings().set(kGiftDateKey, QFUtils::getSystemYMD());
}

void minigameCompleted(GameNumber game) {
    const std::string key = completionKey(game);
    // The count stops at 2, going 0, 1, 2, 2, which is enough to tell a first completion from
    // later ones.
    settings().set(key, std::min(settings().getInt(key), kMostCompletions - 1) + 1);
}

bool isMiniGameFirstComplete(GameNumber game) {
    // P012Main never counts as a first completion, whatever its stored count.
    return game != GameNumber::P012Main && settings().getInt(completionKey(game)) == 1;
}

void setWitchMagic() {
    settings().set(kWitchKey, true);
}

bool isWitchMagic() {
    return settings().getBool(kWitchKey);
}

std::vector<std::string> loadVectorValue(const std::string& key, const std::string& fallback) {
    return HVUtils::split(settings().getString(key, fallback), "#");
}

bool saveVectorValue(const std::vector<std::string>& items, const std::string& key) {
    std::string joined;
    for (const std::string& item : items) joined += item + '#';
    // Each item brings its own separator, so the last one is dropped: "a" and "b" give "a#b#",
    // then "a#b". An empty list stores an empty string.
    if (!joined.empty()) joined.pop_back();
    return settings().set(key, joined);
}

}  // namespace glim::DataManager
