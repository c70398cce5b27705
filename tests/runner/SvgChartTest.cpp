// The bot's charts: a log scale labels its ticks at the powers of ten, and a legend longer than
// the plot's width runs on in rows inside the picture, the plot starting below it.
#include "runner/SvgChart.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

using Runner::SvgChart;

TEST(SvgChart, LogTicksArePowersOfTen) {
    SvgChart chart("wallet", "game day", true);
    chart.Add({"Soft", "#facc15", {{0.0, 0.0}, {1.0, 5.0e5}, {2.0, 1.0e6}}});
    const std::string svg = chart.Render();
    for (const char* label : {">0<", ">10<", ">100<", ">1K<", ">10K<", ">100K<", ">1M<"}) {
        EXPECT_NE(svg.find(label), std::string::npos) << label;
    }
    EXPECT_EQ(svg.find("999"), std::string::npos) << svg;
}

TEST(SvgChart, ALongLegendWrapsInsideThePicture) {
    SvgChart chart("wallet", "game day", true);
    for (int i = 0; i < 18; ++i) {
        chart.Add({"Antediluvian Technology " + std::to_string(i), "#60a5fa", {{1.0, 1.0}}});
    }
    const std::string svg = chart.Render();
    // Each swatch is followed by its name; the plot frame is the first rectangle with a stroke.
    const std::regex swatch(
        R"re(<rect x="([0-9.]+)" y="([0-9.]+)" width="12"[^>]*/>\n<text[^>]*>([^<]*)<)re");
    double lowest = 0.0;
    int entries = 0;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), swatch);
         it != std::sregex_iterator(); ++it) {
        const double x = std::stod((*it)[1]);
        const double end = x + SvgChart::LEGEND_SWATCH +
                           SvgChart::LEGEND_CHAR * static_cast<double>((*it)[3].length());
        EXPECT_LE(end, SvgChart::WIDTH) << (*it)[3];
        lowest = std::max(lowest, std::stod((*it)[2]) + 12.0);
        ++entries;
    }
    EXPECT_EQ(entries, 18);
    std::smatch frame;
    ASSERT_TRUE(std::regex_search(
        svg, frame,
        std::regex(
            R"re(<rect x="[0-9.]+" y="([0-9.]+)" width="[0-9.]+" height="[0-9.]+" fill="none")re")));
    EXPECT_GT(std::stod(frame[1]), lowest);
}

}  // namespace
