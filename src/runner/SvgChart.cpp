// SvgChart: polylines in a framed plot, axis ticks at round values, a legend at the top.
#include "runner/SvgChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace Runner {

namespace {

// Draws the added series as one SVG text. Render works in a fixed order: it finds the largest
// values, rounds the top of the y axis, lays out the legend, and only then knows where the plot
// begins and can map values to pixels. The small helpers here escape text for XML and format
// coordinates and tick labels. Rendering changes nothing in the chart, so more series may be added
// and it can be rendered again.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                // The result goes to a new string, so the ampersands of the entities written here
                // are not escaped a second time.
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// One decimal is enough for pixel positions and keeps the text short: 123.456 becomes "123.5".
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// %g drops trailing zeros, so 1500 becomes "1.5K" and 2000000 becomes "2M". The largest unit is
// tested first, and by magnitude, so that negative values get a unit too.
std::string Short(double value) {
    char text[32];
    if (std::fabs(value) >= 1e9) {
        std::snprintf(text, sizeof text, "%gB", value / 1e9);
    } else if (std::fabs(value) >= 1e6) {
        std::snprintf(text, sizeof text, "%gM", value / 1e6);
    } else if (std::fabs(value) >= 1e3) {
        std::snprintf(text, sizeof text, "%gK", value / 1e3);
    } else {
        std::snprintf(text, sizeof text, "%g", value);
    }
    return text;
}

}  // namespace

SvgChart::SvgChart(std::string title, std::string xLabel, bool logScale)
    : _title(std::move(title)), _xLabel(std::move(xLabel)), _logScale(logScale) {}

// Adding one gives 0 a place on the log scale: 0 maps to 0 and 999 to 3. Negative values are
// raised to 0 first, as the logarithm has no value for them from -1 down.
double SvgChart::ScaledY(double value) const {
    return _logScale ? std::log10(std::max(value, 0.0) + 1.0) : value;
}

std::string SvgChart::Render() const {
    // Starting both at 1 keeps the divisions by them below valid when there are no points or all
    // are 0.
    double maxX = 1.0;
    double maxY = 1.0;
    for (const Series& series : _series) {
        for (const Point& point : series.points) {
            maxX = std::max(maxX, point.x);
            maxY = std::max(maxY, ScaledY(point.y));
        }
    }
    // Linear: the top is a whole number of round steps (1, 2 or 5 times a power of ten), about
    // five of them, so that each tick is a round value.
    double yStep = 1.0;
    // A largest value of 2500 scales to about 3.4, and the axis ends at 4. yStep stays 1, which
    // gives one tick for each power of ten.
    if (_logScale) {
        maxY = std::ceil(maxY);
    } else {
        // For a top of 37, rough is 7.4 and power is 1; the factors 1, 2 and 5 fall short, so the
        // step is 10 and the axis ends at 40.
        const double rough = maxY / 5.0;
        const double power = std::pow(10.0, std::floor(std::log10(rough)));
        for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
            yStep = factor * power;
            if (yStep >= rough) {
                break;
            }
        }
        // The small subtraction stops a quotient that rounding left just above a whole number from
        // adding an empty step.
        maxY = std::ceil(maxY / yStep - 1e-9) * yStep;
    }
    const double left = MARGIN + 16.0;
    const double right = WIDTH - MARGIN / 2.0;
    // The legend runs in rows across the plot's width; the plot starts below the last row.
    std::vector<Point> legend;
    double legendX = left;
    double legendY = LEGEND_FIRST_ROW;
    for (const Series& series : _series) {
        const double width = LEGEND_SWATCH + LEGEND_CHAR * static_cast<double>(series.name.size());
        // The first test keeps an entry wider than the whole plot on its row, where wrapping would
        // gain nothing.
        if (legendX > left && legendX + width > right) {
            legendX = left;
            legendY += LEGEND_ROW;
        }
        legend.push_back({legendX, legendY});
        legendX += width + LEGEND_GAP;
    }
    // Each further legend row moves the plot's top down by one row's height: 64 with one row, 82
    // with two.
    const double top = MARGIN + (legendY - LEGEND_FIRST_ROW);
    const double bottom = HEIGHT - MARGIN;
    auto px = [&](double x) { return left + (right - left) * x / maxX; };
    // SVG's y grows downwards, hence the subtraction from the bottom. It scales the value itself,
    // so callers pass plain values.
    auto py = [&](double y) { return bottom - (bottom - top) * ScaledY(y) / maxY; };

    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << WIDTH << "\" height=\"" << HEIGHT
        << "\" font-family=\"sans-serif\" font-size=\"13\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#0b1020\"/>\n"
        << "<text x=\"" << left << "\" y=\"24\" fill=\"#e5e7eb\" font-size=\"17\">"
        << Escaped(_title) << "</text>\n"
        << "<rect x=\"" << left << "\" y=\"" << top << "\" width=\"" << right - left
        << "\" height=\"" << bottom - top << "\" fill=\"none\" stroke=\"#475569\"/>\n";
    // Ticks: whole days (or tenths of the axis) along x, powers of ten (or fifths) up y.
    const double xStep = maxX > 2.0 ? std::ceil(maxX / 14.0) : maxX / 10.0;
    // For 30 days the step is ceil(30 / 14) = 3. The tolerance keeps the last tick when repeated
    // addition ends slightly past the maximum.
    for (double x = 0.0; x <= maxX + 1e-9; x += xStep) {
        svg << "<text x=\"" << Number(px(x)) << "\" y=\"" << bottom + 18.0
            << "\" fill=\"#94a3b8\" text-anchor=\"middle\">" << Short(x) << "</text>\n";
    }
    // Rounded and not truncated, since a quotient a hair below 5 would lose the top tick.
    const int yTicks = static_cast<int>(std::lround(maxY / yStep));
    for (int i = 0; i <= yTicks; ++i) {
        // A log tick stands at a power of ten (the scale is of the value plus one, so that 0
        // has a place at the bottom).
        const double scaled = maxY * i / std::max(yTicks, 1);
        const double value = !_logScale ? scaled : i == 0 ? 0.0 : std::pow(10.0, scaled);
        const double y = py(value);
        svg << "<line x1=\"" << left << "\" x2=\"" << right << "\" y1=\"" << Number(y) << "\" y2=\""
            << Number(y) << "\" stroke=\"#1e293b\"/>\n"
            << "<text x=\"" << left - 6.0 << "\" y=\"" << Number(y + 4.0)
            << "\" fill=\"#94a3b8\" text-anchor=\"end\">" << Short(std::round(value))
            << "</text>\n";
    }
    svg << "<text x=\"" << (left + right) / 2.0 << "\" y=\"" << HEIGHT - 16.0
        << "\" fill=\"#cbd5e1\" text-anchor=\"middle\">" << Escaped(_xLabel) << "</text>\n";
    // legend[i] belongs to _series[i], because the layout loop above pushed one place per series
    // in the same order.
    for (std::size_t i = 0; i < _series.size(); ++i) {
        const Series& series = _series[i];
        const Point place = legend[i];
        svg << "<polyline fill=\"none\" stroke-width=\"2\" stroke=\"" << Escaped(series.colour)
            << "\" points=\"";
        for (const Point& point : series.points) {
            svg << Number(px(point.x)) << ',' << Number(py(point.y)) << ' ';
        }
        // The legend's y is the text's baseline, so the swatch is raised by 11 to stand beside the
        // name.
        svg << "\"/>\n"
            << "<rect x=\"" << Number(place.x) << "\" y=\"" << Number(place.y - 11.0)
            << "\" width=\"12\" height=\"12\" fill=\"" << Escaped(series.colour) << "\"/>\n"
            << "<text x=\"" << Number(place.x + LEGEND_SWATCH) << "\" y=\"" << Number(place.y)
            << "\" fill=\"#e5e7eb\">" << Escaped(series.name) << "</text>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace Runner
