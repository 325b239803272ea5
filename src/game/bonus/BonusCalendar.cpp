/*
 * Keeps the table of the week's gifts and works out from a count and a date which of them is due.
 */
#include "game/bonus/BonusCalendar.h"

#include <algorithm>

namespace glim {
namespace {

constexpr const char* kStarEffect = "particles/starEnd001.plist";
constexpr const char* kItemEffect = "particles/change05.plist";

constexpr DailyGift kGifts[BonusCalendar::kDays] = {
    {.category = "crown", .item = 16, .target = "crown_layer", .effect = kItemEffect},
    {.stars = 20, .effect = kStarEffect},
    {.category = "wings", .item = 14, .target = "wing_layer", .effect = kItemEffect},
    {.category = "face", .item = 11, .target = "face_layer", .effect = kItemEffect},
    {.stars = 30, .effect = kStarEffect},
    {.category = "hair", .item = 12, .target = "hair_layer", .effect = kItemEffect},
    {.category = "dress", .item = 14, .target = "dress_layer", .effect = "particles/change04.plist"},
};

}  // namespace

int BonusCalendar::dayDueOn(long date) const {
    // A date that is not later than the last one gives 0, so a clock set back earns nothing. With
    // 2 gifts received, the last on 20260130, the date 20260131 gives day 3.
    if (m_received >= kDays || date <= m_lastDate) return 0;
    return static_cast<int>(std::max(m_received, 0L)) + 1;
}

const DailyGift& BonusCalendar::giftOf(int day) {
    return kGifts[std::clamp(day, 1, kDays) - 1];
}

}  // namespace glim
