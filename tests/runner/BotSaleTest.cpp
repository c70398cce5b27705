// The player bot's sale, back from away with a full hold: every ore goes, the rows below the
// page's fold and the alloys and items of the other tabs too, except what the first projects
// ask: of the "Wood" it holds enough of, only what is over the dearer project's price is sold;
// the "Coal" it still lacks is kept whole.
#include <gtest/gtest.h>

#include <sstream>

#include "runner/BotRecord.h"
#include "runner/PlayerBot.h"
#include "scene/GameFixture.h"

namespace {

constexpr double HELD = 1000.0;
constexpr double PLAY_SECONDS = 2.0;  // one look: no ship comes in meanwhile

class BotSale : public GameFixture {
protected:
    void SetUp() override { LaunchShipped(); }
};

TEST_F(BotSale, SellsEveryTabDownToWhatTheProjectsAsk) {
    Save().TutorialStep = 11;
    struct Holding {
        const char* id;
        double held;
        double least, most;  // left after the sale
    };
    // Deep-Space Scanner asks 80 Wood and 30 Coal, the Workshop 120 Wood and 60 Metals (none
    // held: neither can be researched). Each upgrade bought with the proceeds brings 5 Wood.
    // In this order the last ore sits below the resources page's fold.
    const Holding holdings[] = {
        {"Wood", HELD, 120.0, 200.0},
        {"Coal", 10.0, 10.0, 20.0},
        {"Minerals", HELD, 0.0, 1.0},
        {"Organic", HELD, 0.0, 1.0},
        {"Precious Stones", HELD, 0.0, 1.0},
        {"Radioactive Elements", HELD, 0.0, 1.0},
        {"Antediluvian Technology", HELD, 0.0, 1.0},
        {"Ingots", HELD, 0.0, 1.0},
        {"Robot", HELD, 0.0, 1.0},
    };
    for (const Holding& h : holdings) {
        Services().Pocket().AddResource(h.id, static_cast<float>(h.held));
    }
    runner->Restart();  // the interface as it is past the guided steps
    runner->Frames(2);

    std::ostringstream lines;
    Runner::BotRecord record(lines);
    Runner::PlayerBot bot(*runner, Runner::PlayerBot::Strategy::Greedy, record);
    bot.PlaySession(PLAY_SECONDS);

    for (const Holding& h : holdings) {
        const double left = Services().Pocket().GetResource(h.id);
        EXPECT_GE(left, h.least) << h.id << "\n" << lines.str();
        EXPECT_LE(left, h.most) << h.id << "\n" << lines.str();
    }
}

}  // namespace
