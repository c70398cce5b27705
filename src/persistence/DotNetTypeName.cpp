// A .NET type name as object-graph streams spell it.
#include "persistence/DotNetTypeName.h"

#include <utility>

namespace Persistence {

namespace {

// Turns the text of a type name into a tree of names, generic arguments and array suffixes, writes
// such a tree back as text, and compares trees with each other or with text. Parse runs a
// NameParser, whose Type calls itself for each generic argument while one position moves through
// the text; the limit below bounds that recursion. ToString recurses over the same tree. Both
// forms of SameTypeAs leave assemblies out of the comparison, and the text form walks the string
// through MatchAt without building a tree.
constexpr std::size_t MAX_NESTING = 16;

class NameParser {
public:
    explicit NameParser(std::string_view text) : _text(text) {}

    std::optional<DotNetTypeName> Run() {
        DotNetTypeName result;
        // A complete type followed by more text is refused too: "A]" parses as "A" but leaves the
        // position at 1 of 2.
        if (!Type(result, 0) || _pos != _text.size()) {
            return std::nullopt;
        }
        return result;
    }

private:
    bool At(char c) const { return _pos < _text.size() && _text[_pos] == c; }
    bool Eat(char c) {
        if (At(c)) {
            ++_pos;
            return true;
        }
        return false;
    }

    bool Type(DotNetTypeName& out, std::size_t depth) {
        if (depth > MAX_NESTING) {
            return false;
        }
        const std::size_t start = _pos;
        while (_pos < _text.size() && _text[_pos] != '[' && _text[_pos] != ']' &&
               _text[_pos] != ',' && _text[_pos] != '`') {
            ++_pos;
        }
        // An empty name is malformed, as in "[]" or an argument list that opens with a comma.
        if (_pos == start) {
            return false;
        }
        std::size_t arity = 0;
        if (Eat('`')) {
            const std::size_t digits = _pos;
            // At most three digits are taken, so "`1000" gives an arity of 100 and then fails,
            // because a digit stands where "[" must follow.
            while (_pos < _text.size() && _text[_pos] >= '0' && _text[_pos] <= '9' &&
                   _pos - digits < 3) {
                arity = arity * 10 + static_cast<std::size_t>(_text[_pos] - '0');
                ++_pos;
            }
            if (_pos == digits || arity == 0) {
                return false;
            }
        }
        // The arity stays part of the name, so "List`1[[...]]" is stored as "List`1" with one
        // argument.
        out.name = std::string(_text.substr(start, _pos - start));
        if (arity > 0) {
            if (!Eat('[')) {
                return false;
            }
            for (std::size_t i = 0; i < arity; ++i) {
                if ((i > 0 && !Eat(',')) || !Eat('[')) {
                    return false;
                }
                DotNetTypeName argument;
                if (!Type(argument, depth + 1) || !Eat(',')) {
                    return false;
                }
                while (Eat(' ')) {
                }
                const std::size_t assembly = _pos;
                // Only a bracket ends the assembly: its own commas, as in "mscorlib, Version=...",
                // belong to it.
                while (_pos < _text.size() && _text[_pos] != '[' && _text[_pos] != ']') {
                    ++_pos;
                }
                if (_pos == assembly || !Eat(']')) {
                    return false;
                }
                // Eat has stepped past the closing bracket, so one is taken off to keep it out of
                // the assembly.
                argument.assembly = std::string(_text.substr(assembly, _pos - 1 - assembly));
                out.arguments.push_back(std::move(argument));
            }
            if (!Eat(']')) {
                return false;
            }
        }
        // Both brackets are checked before either is consumed. "A[][]" counts 2; a "[" followed by
        // anything else is left unread, and the caller then refuses it.
        while (At('[') && _pos + 1 < _text.size() && _text[_pos + 1] == ']') {
            _pos += 2;
            ++out.arrayDimensions;
        }
        return true;
    }

    std::string_view _text;
    std::size_t _pos = 0;
};

}  // namespace

std::optional<DotNetTypeName> DotNetTypeName::Parse(std::string_view text) {
    return NameParser(text).Run();
}

DotNetTypeName DotNetTypeName::Qualified(std::string name, std::string_view assembly) {
    DotNetTypeName result;
    result.name = std::move(name);
    result.assembly = std::string(assembly);
    return result;
}

DotNetTypeName DotNetTypeName::Generic(std::string name, std::vector<DotNetTypeName> arguments) {
    DotNetTypeName result;
    result.name = std::move(name);
    result.arguments = std::move(arguments);
    return result;
}

std::string DotNetTypeName::ToString() const {
    std::string text = name;
    if (!arguments.empty()) {
        text += '[';
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            if (i > 0) {
                text += ',';
            }
            text += '[';
            text += arguments[i].ToString();
            // The assembly is written by the parent, outside the argument's own text, so the
            // assembly of the outermost type does not appear.
            text += ", ";
            text += arguments[i].assembly;
            text += ']';
        }
        text += ']';
    }
    for (std::size_t i = 0; i < arrayDimensions; ++i) {
        text += "[]";
    }
    return text;
}

bool DotNetTypeName::SameTypeAs(const DotNetTypeName& other) const {
    if (name != other.name || arrayDimensions != other.arrayDimensions ||
        arguments.size() != other.arguments.size()) {
        return false;
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (!arguments[i].SameTypeAs(other.arguments[i])) {
            return false;
        }
    }
    return true;
}

bool DotNetTypeName::SameTypeAs(std::string_view text) const {
    std::size_t pos = 0;
    // MatchAt accepts a prefix, so the end must be checked here: "A" matches the start of "A[]"
    // but stops at 1 of 3.
    return MatchAt(text, pos) && pos == text.size();
}

bool DotNetTypeName::MatchAt(std::string_view text, std::size_t& pos) const {
    const auto eat = [&](char c) {
        if (pos < text.size() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    };
    // The position never passes the end of the text, which substr needs in order not to throw.
    if (text.substr(pos, name.size()) != name) {
        return false;
    }
    pos += name.size();
    // The name must end here, not merely start the same way.
    if (pos < text.size() && text[pos] != '[' && text[pos] != ']' && text[pos] != ',') {
        return false;
    }
    if (!arguments.empty()) {
        if (!eat('[')) {
            return false;
        }
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            if ((i > 0 && !eat(',')) || !eat('[') || !arguments[i].MatchAt(text, pos) ||
                !eat(',')) {
                return false;
            }
            while (eat(' ')) {
            }
            // The assembly is skipped, not compared, but it must be there, as in Type.
            const std::size_t assemblyStart = pos;
            while (pos < text.size() && text[pos] != '[' && text[pos] != ']') {
                ++pos;
            }
            if (pos == assemblyStart || !eat(']')) {
                return false;
            }
        }
        if (!eat(']')) {
            return false;
        }
    }
    for (std::size_t i = 0; i < arrayDimensions; ++i) {
        if (!eat('[') || !eat(']')) {
            return false;
        }
    }
    return true;
}

}  // namespace Persistence
