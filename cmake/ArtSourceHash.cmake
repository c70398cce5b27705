# Run by the build (cmake -P): writes OUT, a header holding one number drawn from every source
# file of the art library in FOLDER, so painted pictures kept between runs are never read back
# by a build whose art has changed. The header is rewritten only when the number changes.
file(GLOB sources "${FOLDER}/*.cpp" "${FOLDER}/*.h")
list(SORT sources)
set(digests "")
foreach(source IN LISTS sources)
    file(SHA256 "${source}" digest)
    string(APPEND digests "${digest}")
endforeach()
string(SHA256 total "${digests}")
string(SUBSTRING "${total}" 0 16 short)
set(content "// Written by the build from the art library's sources (cmake/ArtSourceHash.cmake).
#pragma once

#include <cstdint>

namespace Art {

inline constexpr std::uint64_t ART_SOURCE_HASH = 0x${short}ULL;

}  // namespace Art
")
set(old "")
if(EXISTS "${OUT}")
    file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL content)
    file(WRITE "${OUT}" "${content}")
endif()
