// The bot's dead-end detector: a stretch of play with nothing bought and the wallet not growing.
#include "runner/BotRecord.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Runner::BotRecord;

// A sample a minute with the wallet's "Soft" as given.
void Samples(BotRecord& record, double fromPlay, std::initializer_list<double> softs) {
    // The first sample falls on `fromPlay` itself and the others follow 60 seconds apart, so
    // thirteen values from 0 end at 720. Game time is kept equal to play time.
    double play = fromPlay;
    for (double soft : softs) {
        BotRecord::Sample sample;
        sample.playSeconds = play;
        sample.gameSeconds = play;
        sample.soft = soft;
        record.Add(sample);
        play += 60.0;
    }
}

TEST(BotRecord, FindsTheStretchesWithNothingBoughtAndNothingGrowing) {
    struct Case {
        const char* what;
        void (*play)(BotRecord&);
        std::vector<std::pair<double, double>> deadEnds;
    };
    const Case cases[] = {
        {"the wallet grows every minute",
         [](BotRecord& r) {
             Samples(r, 0.0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
             r.Finish(780.0);
         },
         {}},
        {"eleven flat minutes, then growth",
         [](BotRecord& r) {
             // The twelve fives cover 0 to 660. The stretch is closed by the sample that shows
             // growth, at 720, and so is reported as 0 to 720.
             Samples(r, 0.0, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 9});
             r.Finish(720.0);
         },
         {{0.0, 720.0}}},
        {"a purchase in a flat stretch is progress",
         [](BotRecord& r) {
             Samples(r, 0.0, {5, 5, 5, 5, 5, 5});
             // Bought at 330, between the samples at 300 and 360. It splits the time into 330 and
             // 390 seconds, neither long enough to report, although the wallet does not grow from
             // 0 until 720.
             r.Purchase("Planet 0 Cargo", 5.0, 330.0, 330.0);
             Samples(r, 360.0, {0, 0, 0, 0, 0, 0, 1});
             r.Finish(720.0);
         },
         {}},
        {"a flat stretch up to the end of the game",
         [](BotRecord& r) {
             // The last growth is seen at 60, where the stretch begins. No later sample ends it,
             // so Finish has to close it at 780.
             Samples(r, 0.0, {1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
             r.Finish(780.0);
         },
         {{60.0, 780.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ostringstream lines;
        BotRecord record(lines);
        c.play(record);
        EXPECT_EQ(record.DeadEnds(), c.deadEnds);
    }
}

}  // namespace
