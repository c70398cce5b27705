// The analytics file: one JSON object per line in order, rotation at the size limit, and
// failures that cost the event but never reach the game.
#include "services/JsonLinesAnalyticsSink.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Services {
namespace {

namespace fs = std::filesystem;

// Each test points a sink at its own temporary folder, reports events through it, then reads the
// files back with ReadLines and compares text and line counts. ReadLines gives an empty list when
// the file cannot be opened, so a missing file shows up as a wrong count. The fixture clears the
// folder before and after each test, because the sink appends and leftover lines would upset the
// counts.
std::vector<std::string> ReadLines(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

class AnalyticsFile : public testing::Test {
protected:
    AnalyticsFile() {
        const char* base = std::getenv("OH_TEST_TMP");
        const fs::path root = base != nullptr ? fs::path(base) : fs::temp_directory_path();
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // Test name and process id together keep tests running in parallel processes out of each
        // other's folder.
        folder =
            root / (std::string("analytics.") + info->name() + "." + std::to_string(::getpid()));
        fs::remove_all(folder);
    }
    ~AnalyticsFile() override {
        // The error_code overload reports failure without throwing; an exception leaving this
        // destructor would end the whole test run.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    fs::path folder;
};

TEST_F(AnalyticsFile, AppendsOneObjectPerEventInOrderWithItsKeys) {
    JsonLinesAnalyticsSink sink(folder / "data");  // the folder is created on first use
    AnalyticsArgs args;
    args.Set("id", 3);
    args.Set("branch_id", 1);
    args.Set("type", std::string("CollectResource"));
    args.Set("description", std::string("Collect 50 \"Wood\"\n"));
    sink.Report("task_completed", args);
    // The same args object is reused, so without clearing, the first event's keys would show up in
    // the second line.
    args.clear();
    args.Set("step_id", 0);
    args.Set("description", std::monostate{});
    sink.Report("tutorial", args);

    EXPECT_EQ(sink.FilePath(), folder / "data" / "analytics.jsonl");
    const std::vector<std::string> lines = ReadLines(sink.FilePath());
    ASSERT_EQ(lines.size(), 2u);
    // In the raw string the \n is a backslash and an n: the line break inside the description must
    // be escaped, or one event would span two lines of the file.
    EXPECT_EQ(lines[0], R"({"event":"task_completed","params":{"id":3,"branch_id":1,)"
                        R"("type":"CollectResource","description":"Collect 50 \"Wood\"\n"}})");
    EXPECT_EQ(lines[1], R"({"event":"tutorial","params":{"step_id":0,"description":null}})");
    EXPECT_EQ(sink.FailedWrites(), 0);
}

TEST_F(AnalyticsFile, TextThatIsNotUtf8IsReplacedAndTheLineStaysReadable) {
    AnalyticsArgs args;
    args.Set("name", std::string("bad \xff byte"));
    const std::string line = JsonLinesAnalyticsSink::ToJsonLine("boost", args);
    const nlohmann::json parsed = nlohmann::json::parse(line);
    // The byte 0xFF can never occur in UTF-8. EF BF BD is the encoding of U+FFFD, the replacement
    // character.
    EXPECT_EQ(parsed["params"]["name"], "bad \xEF\xBF\xBD byte");
}

TEST_F(AnalyticsFile, RotatesBeforeALineWouldPassTheLimitAndKeepsOneOlderFile) {
    AnalyticsArgs args;
    args.Set("id", 12345);
    // The extra 1 is the line break, which ToJsonLine leaves out but the file size includes.
    const std::size_t lineBytes =
        JsonLinesAnalyticsSink::ToJsonLine("open_planet", args).size() + 1;
    JsonLinesAnalyticsSink sink(folder, 3 * lineBytes);  // three lines fit, the fourth rotates

    for (int i = 0; i < 8; ++i) {
        sink.Report("open_planet", args);
    }
    // 8 lines: 3 rotated away twice, the last file holds the remaining 2.
    EXPECT_EQ(ReadLines(sink.FilePath()).size(), 2u);
    EXPECT_EQ(ReadLines(sink.RotatedFilePath()).size(), 3u);
    EXPECT_LE(fs::file_size(sink.FilePath()), 3 * lineBytes);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) {
        ++files;
    }
    EXPECT_EQ(files, 2u);
    EXPECT_EQ(sink.FailedWrites(), 0);
}

TEST_F(AnalyticsFile, ALineLongerThanTheLimitIsStillWrittenAlone) {
    AnalyticsArgs args;
    args.Set("description", std::string(300, 'x'));
    JsonLinesAnalyticsSink sink(folder, 100);
    sink.Report("tutorial", args);
    // The first line alone already passes 100 bytes, so the second report moves it to the rotated
    // file and starts afresh.
    sink.Report("tutorial", args);
    EXPECT_EQ(ReadLines(sink.FilePath()).size(), 1u);
    EXPECT_EQ(ReadLines(sink.RotatedFilePath()).size(), 1u);
}

TEST_F(AnalyticsFile, AFailingFolderCostsTheEventsAndNothingElse) {
    fs::create_directories(folder);
    {
        // The inner scope closes the stream, so the plain file is complete on disk before the sink
        // meets it.
        std::ofstream blocker(folder / "plain-file");
        blocker << "not a folder";
    }
    JsonLinesAnalyticsSink blocked(folder / "plain-file");
    AnalyticsArgs args;
    args.Set("id", 1);
    EXPECT_NO_THROW(blocked.Report("open_planet", args));
    EXPECT_NO_THROW(blocked.Report("open_planet", args));
    EXPECT_EQ(blocked.FailedWrites(), 2);

    // A folder where the file should be: the event is lost, the next sink still works.
    fs::create_directories(folder / "other" / JsonLinesAnalyticsSink::FILE_NAME);
    JsonLinesAnalyticsSink inTheWay(folder / "other");
    EXPECT_NO_THROW(inTheWay.Report("open_planet", args));
    EXPECT_EQ(inTheWay.FailedWrites(), 1);
}

}  // namespace
}  // namespace Services
