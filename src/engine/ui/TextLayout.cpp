// TextLayout: tokens (words, spaces, icons, line breaks) placed greedily on lines.
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {

struct Token {
    enum class Kind { Word, Space, Icon, Break };
    Kind kind;
    std::string text;
    int sprite = -1;
};

// Splits on single bytes, but only at '<', '\n' and ' ', so multi-byte UTF-8 characters stay whole
// inside a word. A '<' that opens no valid tag is treated as an ordinary word character and shows
// as typed.
std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        int sprite = -1;
        if (c == '<') {
            if (const std::size_t length = TextLayout::MatchSpriteTag(text.substr(i), sprite)) {
                tokens.push_back({Token::Kind::Icon, {}, sprite});
                i += length;
                continue;
            }
        }
        if (c == '\n') {
            tokens.push_back({Token::Kind::Break, {}});
            ++i;
            continue;
        }
        const bool space = c == ' ';
        const Token::Kind kind = space ? Token::Kind::Space : Token::Kind::Word;
        // Neighbouring characters of one kind share a token, so "a  b" gives a word, one space
        // token of two spaces, and a word.
        if (tokens.empty() || tokens.back().kind != kind) {
            tokens.push_back({kind, {}});
        }
        tokens.back().text.push_back(c);
        ++i;
    }
    return tokens;
}

// Builds lines from left to right, measuring the open text run as it grows.
class LineBuilder {
public:
    LineBuilder(const FontStyle& style, float maxWidth, float iconSize, float iconGap,
                ITextRasterizer& rasterizer)
        : _style(style),
          _maxWidth(maxWidth),
          _iconSize(iconSize),
          _iconGap(iconGap),
          _rasterizer(rasterizer) {}

    // Measures the open run together with the held spaces and the new word as one string, the way
    // it will be drawn. If that overflows, the word starts a new line and the spaces are dropped.
    // On an empty line it is placed whatever its width, since breaking would only add a blank
    // line.
    void Word(const std::string& word) {
        const std::string candidate = _pendingSpace + word;
        if (Overflows(RunWidth(_open + candidate)) && !LineEmpty()) {
            Break();
            _open = word;
        } else {
            _open += candidate;
        }
        _pendingSpace.clear();
    }
    // Spaces are held back until something follows them on the same line, so trailing ones add no
    // width; those at the start of a line are discarded.
    void Space(const std::string& space) {
        if (!LineEmpty()) {
            _pendingSpace += space;
        }
    }
    void Icon(int sprite) {
        if (Overflows(RunWidth(_open + _pendingSpace) + _iconSize) && !LineEmpty()) {
            Break();
        } else {
            _open += _pendingSpace;
        }
        _pendingSpace.clear();
        // The open text, including any held space, must become a run first, because that moves the
        // cursor to where the icon goes.
        CloseRun();
        TextLayout::Run run;
        run.icon = true;
        run.sprite = sprite;
        run.x = _cursor;
        run.width = _iconSize;
        _line.runs.push_back(run);
        // The gap moves the cursor but is not part of the run's width, so an icon at the end of a
        // line adds no empty margin to it.
        _cursor += _iconSize + _iconGap;
    }
    // Closing the run comes first so that its text counts towards the line's width.
    void Break() {
        CloseRun();
        _line.width = LineWidth();
        _lines.push_back(std::move(_line));
        _line = {};
        _cursor = 0.0f;
        _pendingSpace.clear();
    }
    // The last line is added even when empty: empty text gives one line, and "a\n" gives two.
    std::vector<TextLayout::Line> Finish() {
        Break();
        return std::move(_lines);
    }

private:
    bool LineEmpty() const { return _line.runs.empty() && _open.empty(); }
    bool Overflows(float openWidth) const {
        // The half pixel of tolerance matches the fit check in Text::Relayout.
        return _maxWidth > 0.0f && _cursor + openWidth > _maxWidth + 0.5f;
    }
    float RunWidth(const std::string& text) const {
        return text.empty() ? 0.0f : static_cast<float>(_rasterizer.MeasureWidth(text, _style));
    }
    float LineWidth() const {
        if (_line.runs.empty()) {
            return 0.0f;
        }
        const TextLayout::Run& last = _line.runs.back();
        return last.x + last.width;
    }
    void CloseRun() {
        if (_open.empty()) {
            return;
        }
        TextLayout::Run run;
        run.text = std::move(_open);
        run.x = _cursor;
        run.width = RunWidth(run.text);
        _cursor += run.width;
        _line.runs.push_back(std::move(run));
        _open.clear();
    }

    // Held by reference, as is the rasterizer, so both must outlive the builder; Lay keeps it as a
    // local.
    const FontStyle& _style;
    float _maxWidth;
    float _iconSize;
    float _iconGap;
    ITextRasterizer& _rasterizer;
    std::vector<TextLayout::Line> _lines;
    TextLayout::Line _line;
    std::string _open;  // text of the run being built
    std::string _pendingSpace;
    float _cursor = 0.0f;  // where the open run starts
};

}  // namespace

std::size_t TextLayout::MatchSpriteTag(std::string_view text, int& index) {
    static constexpr std::string_view OPEN = "<sprite=";
    if (text.substr(0, OPEN.size()) != OPEN) {
        return 0;
    }
    std::size_t i = OPEN.size();
    int value = 0;
    const std::size_t digitsStart = i;
    // Six digits at most keep the value within an int; a seventh is not '>' and so makes the tag
    // invalid. "<sprite=12>" returns 11 and sets the index to 12, while a failed match leaves
    // `index` untouched.
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - digitsStart < 6) {
        value = value * 10 + (text[i] - '0');
        ++i;
    }
    if (i == digitsStart || i >= text.size() || text[i] != '>') {
        return 0;
    }
    index = value;
    return i + 1;
}

TextLayout TextLayout::Lay(std::string_view text, const FontStyle& style, float maxWidth,
                           ITextRasterizer& rasterizer) {
    TextLayout layout;
    layout._metrics = rasterizer.Metrics(style);
    const float em = static_cast<float>(style.pixelSize);
    layout._iconSize = std::round(em * ICON_EMS);
    // At 40 pixels an icon is 46 pixels wide and its gap is 5.
    LineBuilder builder(style, maxWidth, layout._iconSize, std::round(em * ICON_GAP_EMS),
                        rasterizer);
    for (const Token& token : Tokenize(text)) {
        switch (token.kind) {
            case Token::Kind::Word:
                builder.Word(token.text);
                break;
            case Token::Kind::Space:
                builder.Space(token.text);
                break;
            case Token::Kind::Icon:
                builder.Icon(token.sprite);
                break;
            case Token::Kind::Break:
                builder.Break();
                break;
        }
    }
    layout._lines = builder.Finish();
    return layout;
}

float TextLayout::Width() const {
    float widest = 0.0f;
    for (const Line& line : _lines) {
        widest = std::max(widest, line.width);
    }
    return widest;
}

float TextLayout::Height() const {
    return static_cast<float>(_metrics.lineHeight) * static_cast<float>(_lines.size());
}

}  // namespace Engine::UI
