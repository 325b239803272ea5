#pragma once

#include <string>

namespace glim {

/// What one day of the calendar hands out: stars, or something to wear.
struct DailyGift {
    int stars = 0;
    const char* category = "";
    int item = 0;
    /// The node of the dialog to which an item flies.
    const char* target = "";
    const char* effect = "";

    bool isStars() const { return stars > 0; }
    std::string itemKey() const { return std::string(category) + '_' + std::to_string(item); }
};

/// Seven gifts, at most one a day. Days without a visit are not counted, and the calendar never starts again.
class BonusCalendar {
public:
    static constexpr int kDays = 7;

    /// Dates are eight digits, as in 20260131.
    BonusCalendar(long giftsReceived, long lastGiftDate) : m_received(giftsReceived), m_lastDate(lastGiftDate) {}

    /// The day from 1 to 7 whose gift is due on that date, or 0 for none.
    int dayDueOn(long date) const;

    static const DailyGift& giftOf(int day);

private:
    long m_received;
    long m_lastDate;
};

}  // namespace glim
