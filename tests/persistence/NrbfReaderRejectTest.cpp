// The save reader on hostile input: each kind of malformed stream is rejected with its
// reason, every prefix of a real file is rejected, and single-byte corruptions either read
// or are rejected (under the sanitizers: never a crash, an overrun or a hang).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "persistence/NrbfBytes.h"
#include "persistence/NrbfReader.h"
#include "persistence/NrbfWriter.h"

using NrbfTest::Bytes;
using Persistence::NrbfReader;

namespace {

// A root class record `R` with one Int32 member.
Bytes IntRoot(std::int32_t id = 1) {
    // The stream is left open, without its MessageEnd: a caller appends the record it wants
    // rejected and then calls End, or leaves End out to test just that.
    Bytes b;
    b.Header(id);
    // Record type 4 carries its own class name and member types and needs no library. After the
    // member name come member type 0 (primitive) and primitive type 8 (Int32), then the value 5
    // with no record of its own.
    b.U8(4).I32(id).Lps("R").I32(1).Lps("n").U8(0).U8(8).I32(5);
    return b;
}

// A root class record `R` with one Object member whose value record follows.
Bytes ObjectRoot() {
    Bytes b;
    b.Header(1);
    // Member type 2 (Object) has no extra type information, so the class record ends here and the
    // next record appended is read as the value of `o`. Until one is added the object is
    // incomplete.
    b.U8(4).I32(1).Lps("R").I32(1).Lps("o").U8(2);
    return b;
}

// Builds `depth` object arrays, each the single element of the one before, with ids from 1 to
// `depth`. The root id 1 is the outermost. A depth of 40 goes past the reader's 32, while the
// stream is otherwise well formed.
Bytes NestedArrays(int depth) {
    Bytes b;
    b.Header(1);
    for (int i = 0; i < depth; ++i) {
        b.U8(16).I32(i + 1).I32(1);  // an object array of one element, inline
    }
    // A null record fills the innermost array, so no element is left without a value and depth is
    // the one thing to reject.
    b.U8(10);
    return b.End();
}

}  // namespace

TEST(NrbfReaderReject, MalformedStreamsGiveTheirReason) {
    struct Case {
        const char* name;
        std::function<Bytes()> build;
        // A fragment that must occur somewhere in the error, so wording around it may change
        // without breaking the case.
        const char* reason;
    };
    // Where a reason quotes a size, it follows from the declared count: 1000 Int64 elements at 8
    // bytes give 8000, and 50 member names need at least 50 bytes because even an empty name takes
    // its length byte. The two dimensions of 100,000 multiply to 10,000,000,000, more than 32 bits
    // hold, so their product must not be taken in a 32-bit integer.
    const Case cases[] = {
        {"empty input", [] { return Bytes(); }, "stream header needs 1 bytes"},
        {"no header", [] { return Bytes().U8(11); }, "not a header"},
        {"version 2.0", [] { return Bytes().U8(0).I32(1).I32(-1).I32(2).I32(0).End(); },
         "unsupported format version 2.0"},
        {"missing MessageEnd", [] { return IntRoot(); }, "no MessageEnd"},
        {"trailing bytes", [] { return IntRoot().End().U8(0).U8(0); },
         "2 trailing bytes after MessageEnd"},
        {"unknown record type", [] { return IntRoot().U8(0x42).End(); }, "unknown record type 66"},
        {"remoting record", [] { return IntRoot().U8(21).End(); }, "remoting record type 21"},
        {"reference to an id that never appears", [] { return ObjectRoot().U8(9).I32(99).End(); },
         "reference to object id 99, which never appears"},
        {"root id names nothing", [] { return Bytes().Header(7).U8(6).I32(1).Lps("x").End(); },
         "root id 7 names no object"},
        {"string length beyond the bytes left",
         [] {
             // The length byte claims 127, but what follows is `a`, `b` and the MessageEnd byte,
             // which gives the 3 in the reason. Dropping End here would change that number.
             return Bytes().Header(1).U8(6).I32(1).U8(0x7F).Raw({'a', 'b'}).End();
         },
         "a string value needs 127 bytes but 3 are left"},
        {"string length of 2^31 or more",
         [] {
             // A string length is stored seven bits to a byte, the high bit meaning that another
             // byte follows. The fifth byte still has that bit set, so the length runs past the
             // five bytes the format allows. The length itself is at fault, so no text or
             // MessageEnd is needed after it.
             return Bytes().Header(1).U8(6).I32(1).Raw({0x80, 0x80, 0x80, 0x80, 0x80, 0x01});
         },
         "beyond 2^31"},
        {"invalid UTF-8",
         [] {
             // The length of 2 is right and the text is complete. The two bytes are an overlong
             // encoding of the zero character, which UTF-8 forbids even though the bit pattern
             // could be decoded.
             return Bytes().Header(1).U8(6).I32(1).U8(2).Raw({0xC0, 0x80}).End();
         },
         "not valid UTF-8"},
        {"primitive array beyond the bytes left",
         [] { return Bytes().Header(1).U8(15).I32(1).I32(1000).U8(9).I64(0).End(); },
         "the array's elements needs 8000 bytes"},
        {"array length beyond the limit",
         [] { return Bytes().Header(1).U8(16).I32(1).I32(2'000'000).U8(14).I32(2'000'000).End(); },
         "array length 2000000 is beyond the limit"},
        {"negative array length", [] { return Bytes().Header(1).U8(16).I32(1).I32(-1).End(); },
         "negative array length"},
        {"member count beyond the limit",
         [] { return Bytes().Header(1).U8(4).I32(1).Lps("R").I32(100'000).End(); },
         "member count 100000 is beyond the limit"},
        {"member count beyond the bytes left",
         [] { return Bytes().Header(1).U8(4).I32(1).Lps("R").I32(50).End(); },
         "the member names needs 50 bytes"},
        {"nesting too deep", [] { return NestedArrays(40); }, "nested more than 32 deep"},
        {"null run longer than the array",
         [] { return Bytes().Header(1).U8(16).I32(1).I32(3).U8(13).U8(4).End(); },
         "a null run of 4 where 3 elements are left"},
        {"null run among class members", [] { return ObjectRoot().U8(13).U8(2).End(); },
         "record type 13 is not allowed as a value"},
        {"object id defined twice", [] { return IntRoot().U8(6).I32(1).Lps("x").End(); },
         "object id 1 is defined twice"},
        {"library used before it is defined",
         [] { return Bytes().Header(1).U8(5).I32(1).Lps("R").I32(0).I32(3).End(); },
         "library id 3 is used before it is defined"},
        {"metadata id of no class", [] { return IntRoot().U8(1).I32(2).I32(9).End(); },
         "class metadata id 9 does not name an earlier class record"},
        {"unknown member type",
         [] { return Bytes().Header(1).U8(4).I32(1).Lps("R").I32(1).Lps("n").U8(9).End(); },
         "unknown member type 9"},
        {"invalid primitive type",
         [] { return Bytes().Header(1).U8(4).I32(1).Lps("R").I32(1).Lps("n").U8(0).U8(18).End(); },
         "invalid primitive type 18"},
        {"Boolean that is neither 0 nor 1",
         [] {
             // Member type 0 with primitive type 1 declares a Boolean, and the final 2 is its
             // value. A reader that took any nonzero byte as true would let it through.
             return Bytes().Header(1).U8(4).I32(1).Lps("R").I32(1).Lps("b").U8(0).U8(1).U8(2).End();
         },
         "Boolean value 2"},
        {"typed primitive where an object reference belongs",
         [] {
             Bytes b;
             // Member type 1 declares a String, so its value has to be a string record, a
             // reference or a null.
             b.Header(1).U8(4).I32(1).Lps("R").I32(1).Lps("s").U8(1);
             // Record type 8 wraps a primitive together with its type, here Int32 with the value
             // 3. It is a valid record, but not for a String member.
             return b.U8(8).U8(8).I32(3).End();
         },
         "a typed primitive where the member type wants an object"},
        {"rank that does not fit the shape",
         [] { return Bytes().Header(1).U8(7).I32(1).U8(0).I32(2).I32(1).I32(1).U8(2).End(); },
         "array rank 2 does not fit its shape"},
        {"array dimensions whose product is beyond the limit",
         [] { return Bytes().Header(1).U8(7).I32(1).U8(2).I32(2).I32(100'000).I32(100'000).End(); },
         "more than 1000000 array elements"},
        {"header in the middle", [] { return IntRoot().Header(1).End(); },
         "record type 0 is not allowed at the top level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The built bytes are a temporary that is gone after this statement, so the checks below
        // may use just what the result owns.
        const NrbfReader::Result result = NrbfReader::Read(c.build().data);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
    }
}

TEST(NrbfReaderReject, ReportsTheOffsetOfTheRecordAtFault) {
    // The reference may point forward, so that id 99 is missing can be known only when the rest
    // has been read. The offset must still be that of the reference and not of the end of the
    // stream.
    const Bytes stream = ObjectRoot().U8(9).I32(99).End();
    const NrbfReader::Result result = NrbfReader::Read(stream.data);
    ASSERT_FALSE(result.ok);
    // The last six bytes are the record type (1), the id (4) and MessageEnd (1). The header takes
    // 17 bytes and the class record 14, so the reference starts at offset 31 of 37.
    EXPECT_EQ(result.offset, stream.data.size() - 6);  // the MemberReference record
}

TEST(NrbfReaderReject, TotalValuesAreBoundedAcrossArrays) {
    // Each array is within the per-array limit; together they pass the total.
    Bytes stream;
    // The outer array holds the three inner ones as its elements, so all of them belong to one
    // root.
    stream.Header(1).U8(16).I32(1).I32(3);
    for (int i = 0; i < 3; ++i) {
        // Record type 14 is a run of nulls with a 32-bit count, so 14 bytes stand for a whole
        // array of 400,000 elements. Three of them make 1,200,000 values, past the total of
        // 1,000,000, from a stream of well under 100 bytes. The ids start at 10 to stay clear of
        // the outer array's 1.
        stream.U8(16).I32(10 + i).I32(400'000).U8(14).I32(400'000);
    }
    stream.End();
    const NrbfReader::Result result = NrbfReader::Read(stream.data);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("more than 1000000 member values"), std::string::npos)
        << result.error;
    // Tighter limits of the caller's own apply as well.
    NrbfReader::Limits small;
    // The other limits keep their defaults, under which the same file reads well, so the object
    // count alone can cause this rejection.
    small.maxObjects = 2;
    const NrbfReader::Result limited =
        NrbfReader::Read(NrbfTest::ReadDataFile("sample.save"), small);
    EXPECT_FALSE(limited.ok);
    EXPECT_NE(limited.error.find("more than 2 objects"), std::string::npos) << limited.error;
}

TEST(NrbfReaderReject, EveryPrefixOfARealFileIsRejected) {
    for (const char* name : {"sample.save", "extremes.save"}) {
        SCOPED_TRACE(name);
        const std::vector<std::uint8_t> bytes = NrbfTest::ReadDataFile(name);
        // The whole file must read first. Otherwise its prefixes could fail for a reason that has
        // nothing to do with being cut short.
        ASSERT_TRUE(NrbfReader::Read(bytes).ok);
        // Starts at the empty prefix and stops one byte short of the file, so the last prefix
        // lacks just the final byte.
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            const NrbfReader::Result result =
                NrbfReader::Read(std::span<const std::uint8_t>(bytes.data(), length));
            ASSERT_FALSE(result.ok) << "prefix of " << length << " bytes";
            ASSERT_FALSE(result.error.empty());
            // The offset may equal the length, which is where input that ends too early runs out,
            // but may never point past it.
            ASSERT_LE(result.offset, length);
        }
    }
}

// Every byte of a real file with its lowest and its highest bit flipped (a length, id or
// count off by one, or far off): the reader accepts or rejects, and an accepted graph
// writes out and reads back.
TEST(NrbfReaderReject, SingleByteCorruptionsReadOrAreRejected) {
    const std::vector<std::uint8_t> original = NrbfTest::ReadDataFile("sample.save");
    std::size_t accepted = 0;
    std::size_t rejected = 0;
    for (std::size_t at = 0; at < original.size(); ++at) {
        // In a byte holding 5, the first flip gives 4 and the second 133. In the top byte of an
        // Int32 the second flip changes the sign, and in a string length it sets the bit that says
        // another byte follows.
        for (const std::uint8_t flip : {0x01, 0x80}) {
            // A fresh copy for each flip, so the stream differs from the original in exactly one
            // bit.
            std::vector<std::uint8_t> bytes = original;
            bytes[at] ^= flip;
            const NrbfReader::Result result = NrbfReader::Read(bytes);
            if (!result.ok) {
                ++rejected;
                ASSERT_FALSE(result.error.empty());
                continue;
            }
            ++accepted;
            // Accepting a changed file is fine as long as the graph is sound: it must survive
            // being written and read again. The graphs are compared and not the bytes, so the
            // writer is not held to the input's exact encoding.
            const std::vector<std::uint8_t> rewritten =
                Persistence::NrbfWriter::Write(result.graph);
            const NrbfReader::Result again = NrbfReader::Read(rewritten);
            ASSERT_TRUE(again.ok) << "byte " << at << ": " << again.error;
            ASSERT_TRUE(again.graph.SameAs(result.graph)) << "byte " << at;
        }
    }
    // Values inside strings and numbers change without breaking the stream; lengths, ids
    // and record types do break it.
    EXPECT_GT(accepted, 0u);
    // With both counts above zero, neither branch of the loop has gone unused.
    EXPECT_GT(rejected, 0u);
}
