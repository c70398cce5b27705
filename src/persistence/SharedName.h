// A type name shared by every member type and array that carries it. A save repeats a few
// long generic names (the pair type of every pocket's dictionary, ~150 characters) once per
// array; holding one copy of each and sharing it makes a copy of a type a count increment
// instead of an allocation. Reads as the text it holds.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Persistence {

class SharedName {
public:
    SharedName() = default;       // ""
    SharedName(std::string text)  // NOLINT(google-explicit-constructor): a name is its text
        : _text(text.empty() ? nullptr : std::make_shared<const std::string>(std::move(text))) {}

    const std::string& str() const { return _text ? *_text : Empty(); }
    operator const std::string&() const { return str(); }  // NOLINT: as above
    bool empty() const { return !_text; }
    std::size_t size() const { return str().size(); }

    bool operator==(const SharedName& other) const {
        return _text == other._text || str() == other.str();
    }
    bool operator==(std::string_view other) const { return str() == other; }

private:
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }

    std::shared_ptr<const std::string> _text;
};

}  // namespace Persistence
