/*
 * Checks, case by case, which gift is due for a count of gifts received, the date of the last one
 * and today's date.
 */
#include <gtest/gtest.h>

#include "game/bonus/BonusCalendar.h"

namespace glim {
namespace {

TEST(BonusCalendar, GivesTheNextGiftOnAnyLaterDayUntilTheSeventh) {
    struct Case {
        const char* what;
        long received, lastDate, today;
        int due;
    };
    // Dates are yyyymmdd integers, so a later day is the larger number even across months:
    // 20260201 > 20260131. A due of 0 means no gift; a count of -3 is treated like 0 and gives
    // gift 1.
    for (const Case& c : {
             Case{"the first run", 0, 0, 20260131, 1},
             Case{"the same day again", 1, 20260131, 20260131, 0},
             Case{"the next day, in a new month", 1, 20260131, 20260201, 2},
             Case{"after a week away", 2, 20260201, 20260209, 3},
             Case{"with the clock set back", 2, 20260201, 20260131, 0},
             Case{"the last gift", 6, 20261231, 20270101, 7},
             Case{"after the last gift", 7, 20260207, 20280101, 0},
             Case{"with a damaged count", -3, 0, 20260131, 1},
         }) {
        EXPECT_EQ(BonusCalendar(c.received, c.lastDate).dayDueOn(c.today), c.due) << c.what;
    }
}

}  // namespace
}  // namespace glim
