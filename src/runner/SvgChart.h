// A small SVG writer for the bot's pictures: lines over a shared time axis, each series on a
// log scale of its own maximum or on a linear one, with a legend. No plotting library.
#pragma once

#include <string>
#include <vector>

namespace Runner {

class SvgChart {
public:
    struct Point {
        double x;
        double y;
    };
    struct Series {
        std::string name;
        std::string colour;  // an SVG colour ("#3b82f6")
        std::vector<Point> points;
    };

    static constexpr double WIDTH = 960.0;
    static constexpr double HEIGHT = 540.0;
    static constexpr double MARGIN = 64.0;  // room for the axis labels around the plot
    // The legend: the baseline of its first row, the height of a row, a swatch with its gap to
    // the name, the width of a name's character (13-pixel sans-serif, a little generous), and
    // the gap to the next entry.
    static constexpr double LEGEND_FIRST_ROW = 53.0;
    static constexpr double LEGEND_ROW = 18.0;
    static constexpr double LEGEND_SWATCH = 16.0;
    static constexpr double LEGEND_CHAR = 7.5;
    static constexpr double LEGEND_GAP = 8.0;

    SvgChart(std::string title, std::string xLabel, bool logScale);
    void Add(Series series) { _series.push_back(std::move(series)); }
    // The whole picture as SVG text; an empty chart draws its axes only.
    std::string Render() const;

private:
    double ScaledY(double value) const;

    std::string _title;
    std::string _xLabel;
    bool _logScale;
    std::vector<Series> _series;
};

}  // namespace Runner
