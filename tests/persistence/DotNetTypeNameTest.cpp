// .NET type names: the generic names a BinaryFormatter writes parse, print back unchanged,
// and compare equal whatever assembly qualifies their arguments.
#include "persistence/DotNetTypeName.h"

#include <gtest/gtest.h>

using Persistence::DotNetTypeName;

namespace {

// Checks how DotNetTypeName parses, prints and compares .NET type names, including generic names
// whose arguments carry assembly names. Most tests parse a literal name and then examine its
// parts, its ToString result or its SameTypeAs answer. This dictionary name is shared by several
// of them because it has two arguments from different assemblies.
constexpr const char* DICTIONARY_OF_PLANETS =
    "System.Collections.Generic.Dictionary`2[[System.Int32, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089],[Entities.Planet, NrbfPeer, "
    "Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]";

}  // namespace

TEST(DotNetTypeName, NamesFromAStreamPrintBackUnchanged) {
    const char* names[] = {
        "Entities.GlobalSave",
        "Entities.Bench[]",
        DICTIONARY_OF_PLANETS,
        "System.Collections.Generic.KeyValuePair`2[[System.String, mscorlib, Version=4.0.0.0, "
        "Culture=neutral, PublicKeyToken=b77a5c561934e089],[System.Single, mscorlib, "
        "Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]][]",
        "System.Collections.Generic.List`1[[System.Collections.Generic.List`1[[System.Int32, "
        "mscorlib]], mscorlib]]",
    };
    // The names cover a plain type, an array, a generic, an array of a generic and a generic
    // nested in another. Printing must restore each bracket, comma and space exactly.
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const auto parsed = DotNetTypeName::Parse(name);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->ToString(), name);
    }
}

TEST(DotNetTypeName, ParsesArgumentsWithTheirAssemblies) {
    const auto parsed = DotNetTypeName::Parse(DICTIONARY_OF_PLANETS);
    ASSERT_TRUE(parsed.has_value());
    // The arity mark `2 stays in the name, and the argument list must match it. Within an argument
    // the first comma ends the type name, and the rest, further commas included, is the assembly.
    EXPECT_EQ(parsed->name, "System.Collections.Generic.Dictionary`2");
    ASSERT_EQ(parsed->arguments.size(), 2u);
    EXPECT_EQ(parsed->arguments[0].name, "System.Int32");
    EXPECT_EQ(parsed->arguments[0].assembly, DotNetTypeName::MSCORLIB);
    EXPECT_EQ(parsed->arguments[1].name, "Entities.Planet");
    EXPECT_EQ(parsed->arguments[1].assembly,
              "NrbfPeer, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
}

TEST(DotNetTypeName, BuiltNamesMatchAnyAssemblyButNotAnotherType) {
    const DotNetTypeName built = DotNetTypeName::Generic(
        "System.Collections.Generic.Dictionary`2",
        {DotNetTypeName::Qualified("System.Int32", DotNetTypeName::MSCORLIB),
         DotNetTypeName::Qualified("Entities.Planet", "OrbitalHaul, Version=0.0.0.0")});
    // Entities.Planet is qualified by a different assembly on each side, so this holds only if the
    // comparison ignores assemblies at the argument level.
    EXPECT_TRUE(built.SameTypeAs(*DotNetTypeName::Parse(DICTIONARY_OF_PLANETS)));
    const auto bench = DotNetTypeName::Parse(
        "System.Collections.Generic.Dictionary`2[[System.Int32, mscorlib],[Entities.Bench, X]]");
    ASSERT_TRUE(bench.has_value());
    EXPECT_FALSE(built.SameTypeAs(*bench));
    // The array suffix is part of the type's identity, so an element type never equals its array.
    EXPECT_FALSE(DotNetTypeName::Parse("Entities.Bench")
                     ->SameTypeAs(*DotNetTypeName::Parse("Entities.Bench[]")));
}

TEST(DotNetTypeName, RejectsMalformedNames) {
    const char* names[] = {
        "",
        "List`",
        "List`0",
        "List`2[[System.Int32, mscorlib]]",   // two arguments announced, one given
        "List`1[[System.Int32]]",             // argument without an assembly
        "List`1[[System.Int32, mscorlib]",    // unclosed
        "List`1[[System.Int32, mscorlib]]x",  // trailing text
        "List`1[System.Int32, mscorlib]",     // argument not bracketed
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(DotNetTypeName::Parse(name).has_value());
    }
    // Each pass wraps the name in one more generic, giving L`1[[A, m]] and then L`1[[L`1[[A, m]],
    // m]]. The text is well formed at all 40 levels, so it is the depth that gets it refused.
    std::string deep = "A";
    for (int i = 0; i < 40; ++i) {
        deep = "L`1[[" + deep + ", m]]";
    }
    EXPECT_FALSE(DotNetTypeName::Parse(deep).has_value());
}

TEST(DotNetTypeName, ComparesWithTextAsParsingWould) {
    const DotNetTypeName expected = *DotNetTypeName::Parse(DICTIONARY_OF_PLANETS);
    const char* texts[] = {
        DICTIONARY_OF_PLANETS,
        "System.Collections.Generic.Dictionary`2[[System.Int32, mscorlib],[Entities.Planet, X]]",
        "System.Collections.Generic.Dictionary`2[[System.Int32, a],[Entities.Planets, b]]",
        "System.Collections.Generic.Dictionary`2[[System.Int32, a],[Entities.Planet, b]][]",
        "System.Collections.Generic.Dictionary`2[[System.Int32],[Entities.Planet, b]]",
        "System.Collections.Generic.Dictionary`2[[System.Int32, a],[Entities.Planet, b]",
        "System.Collections.Generic.Dictionary`2",
        "",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const auto parsed = DotNetTypeName::Parse(text);
        // The text overload must agree with parsing first and comparing afterwards, and text that
        // does not parse counts as a different type. Checking has_value first keeps the right side
        // from dereferencing an empty result.
        EXPECT_EQ(expected.SameTypeAs(std::string_view(text)),
                  parsed.has_value() && expected.SameTypeAs(*parsed));
    }
}
