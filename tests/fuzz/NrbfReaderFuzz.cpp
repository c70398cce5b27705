// libFuzzer target for the save reader: any input is read or rejected without a crash, an
// overrun or a leak; whatever is read writes back out to a stream that reads to the same
// graph; and whatever maps to a save record writes a file that reads back to a record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "persistence/NrbfReader.h"
#include "persistence/NrbfWriter.h"
#include "services/GlobalSaveGraph.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Services::GlobalSaveGraph format;
    const Persistence::NrbfReader::Result result =
        Persistence::NrbfReader::Read(std::span<const std::uint8_t>(data, size));
    if (!result.ok) {
        if (result.error.empty() || result.offset > size) {
            std::abort();
        }
        return 0;
    }
    const std::vector<std::uint8_t> written = Persistence::NrbfWriter::Write(result.graph);
    const Persistence::NrbfReader::Result again = Persistence::NrbfReader::Read(written);
    if (!again.ok || !again.graph.SameAs(result.graph)) {
        std::abort();
    }
    const Services::GlobalSaveGraph::ReadResult record = format.FromGraph(result.graph);
    if (record.Save == nullptr) {
        if (record.Error.empty()) {
            std::abort();
        }
        return 0;
    }
    const std::vector<std::uint8_t> saved = format.Write(*record.Save);
    if (format.Read(saved).Save == nullptr) {
        std::abort();
    }
    return 0;
}
