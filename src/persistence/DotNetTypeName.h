// A .NET type name as object-graph streams spell it: `Namespace.Name`, generic ones with
// their assembly-qualified arguments (`List`1[[System.Int32, mscorlib, ...]]`), array ones
// with `[]`. Lets the save mapping compare names whatever assembly a writer named.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Persistence {

class DotNetTypeName {
public:
    static constexpr std::string_view MSCORLIB =
        "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

    std::string name;                       // with the arity: "System.Collections.Generic.List`1"
    std::vector<DotNetTypeName> arguments;  // each with its assembly
    std::string assembly;                   // of a generic argument; empty at the top
    std::size_t arrayDimensions = 0;        // how many "[]" follow

    // Parses `text`; nullopt when it is not a well-formed name (or nests too deep).
    static std::optional<DotNetTypeName> Parse(std::string_view text);

    // `name` qualified by `assembly`, for use as a generic argument.
    static DotNetTypeName Qualified(std::string name, std::string_view assembly);
    // `name` (which must end in `N for N arguments) applied to `arguments`.
    static DotNetTypeName Generic(std::string name, std::vector<DotNetTypeName> arguments);

    std::string ToString() const;
    // The same type names and shapes, whatever assemblies they are qualified with.
    bool SameTypeAs(const DotNetTypeName& other) const;
    // The same for a name as text, compared as it is read (nothing is built or allocated).
    bool SameTypeAs(std::string_view text) const;

private:
    // Matches this type at `pos` in `text` and moves `pos` past it.
    bool MatchAt(std::string_view text, std::size_t& pos) const;
};

}  // namespace Persistence
