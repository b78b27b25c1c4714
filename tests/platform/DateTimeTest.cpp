/*
 * Pins how DateTime reads text, writes it back and counts days, in a zone with summer time. The
 * fixture sets that zone for the whole process before a test and puts the earlier one back
 * afterwards, so the expected offsets hold on whatever machine runs the tests.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/DateTime.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

/// Runs an hour east of Greenwich, with summer time from 28 March to 31 October 2027.
class DateTimeTest : public testing::Test {
protected:
    DateTimeTest() {
        // Copied into a string, because the setenv that follows may invalidate what getenv points
        // to.
        if (const char* zone = std::getenv("TZ")) _earlierZone = zone;
        // M3.5.0 and M10.5.0 are the last Sundays of March and October. The C library takes up the
        // change with tzset.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }

    ~DateTimeTest() override {
        // A variable that was missing is removed again, since an empty TZ does not mean the same
        // as none.
        _earlierZone ? setenv("TZ", _earlierZone->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _earlierZone;
};

TEST_F(DateTimeTest, ReadsTheCommonFormsAndWritesRoundTripText) {
    // Text with another offset is converted to local time: 23:30 at -05:30 is 05:00 UTC on the
    // next day, and so 07:00 in summer. Text without an offset is taken as local time.
    const std::pair<const char*, const char*> cases[] = {
        {"2027-01-15T12:00:01.1234567+01:00", "2027-01-15T12:00:01.1234567+01:00"},
        {"2027-07-15T23:30:00-05:30", "2027-07-16T07:00:00.0000000+02:00"},
        {"2027-01-15T12:00:00Z", "2027-01-15T13:00:00.0000000+01:00"},
        {"2027-01-15T12:00:00", "2027-01-15T12:00:00.0000000+01:00"},
        {" 2027-01-15 08:05 ", "2027-01-15T08:05:00.0000000+01:00"},
        {"2027-07-01", "2027-07-01T00:00:00.0000000+02:00"},
        {"2027/07/01 23:59:59", "2027-07-01T23:59:59.0000000+02:00"},
        {"7/1/2027 1:02:03 PM", "2027-07-01T13:02:03.0000000+02:00"},
        {"9999-12-31T23:59:59.9999999", "9999-12-31T23:59:59.9999999+01:00"},
    };
    for (const auto& [text, roundTrip] : cases) {
        const auto time = DateTime::Parse(text);
        ASSERT_TRUE(time) << text;
        EXPECT_EQ(time->ToRoundTripText(), roundTrip);
        EXPECT_EQ(DateTime::Parse(roundTrip), time) << text;
    }
    for (const char* text : {"", "soon", "2027-02-30", "2027-13-01", "2027-01-15T25:00:00", "2027-01-15 and more",
                             "2027-01-15T12:00:x", "5"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST_F(DateTimeTest, CountsCalendarDaysInLocalTimeAcrossSummerTime) {
    const DateTime evening = DateTime::FromLocal(2027, 3, 27, 19);
    EXPECT_EQ(evening.AddDays(1).Format("%Y%m%d_%H%M%S"), "20270328_190000");
    // The clocks skip an hour that night, so the same time on the next day comes after 23 hours.
    EXPECT_EQ(evening.AddDays(1) - evening, 23h);
    // From 19:00 this leads to 00:30, before the clocks change.
    EXPECT_EQ((evening + 5h + 30min).Date(), DateTime::FromLocal(2027, 3, 28));
    // 02:30 does not exist on that day and moves on by the skipped hour.
    EXPECT_EQ(DateTime::FromLocal(2027, 3, 28, 2, 30).Format("%R"), "03:30");
    // Month 13 runs over into January 2028, and a second earlier is the end of 2027.
    EXPECT_EQ((DateTime::FromLocal(2027, 13, 1) - 1s).Format("%F %T"), "2027-12-31 23:59:59");
}

}  // namespace
}  // namespace platform
