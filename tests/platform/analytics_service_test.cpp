// The local analytics service: every call in the trace, every event one whole JSON line in the
// events file (time, run, status, text, and whether it came before any initialise), the file
// rotated at its size limit with one older file kept, a torn last line from an earlier crash
// cut off, and a file that cannot be written reported once while the game goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "app/trace_reader.hpp"
#include "engine/world.hpp"
#include "platform/analytics/analytics_service.hpp"
#include "support/temp_dir.hpp"

namespace tilltime {
namespace {

namespace fs = std::filesystem;
using test::jsonField;
using test::readFile;
using test::TempDir;
using Lines = std::vector<std::string>;
using Status = AnalyticsService::Status;

// Binary mode leaves the bytes as written. An unfinished last line is returned too, so it would
// show up in a count of lines; a file that cannot be opened gives an empty list.
Lines linesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    Lines out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Fixture with one running service and its trace lines captured. No events file is set, so a test
// that wants one calls writeTo() itself.
class AnalyticsServiceTest : public ::testing::Test {
  protected:
    AnalyticsServiceTest() {
        w.log().addSink(logs.sink());
        w.trace().addSink([this](std::string_view kind, const Json& fields) {
            if (kind == "analytics") traced.push_back(fields.str());
        });
        service = &AnalyticsService::ensure(w);
        w.step(1.0 / 60);
    }

    fs::path file() const { return dir / "analytics.jsonl"; }

    // Declared first because `dir` is built from it, and so that the folder outlives the world and
    // its service.
    const TempDir folder{"analytics"};
    const fs::path dir = folder / "data";  // made by the service when it first writes
    LogCapture logs;
    Lines traced;
    // Declared after the capture members its sinks write to, so it is destroyed before them.
    World w;
    AnalyticsService* service = nullptr;
};

TEST_F(AnalyticsServiceTest, EveryCallIsOneTraceLineInOrder) {
    // Sent before initialise() on purpose: the event must be traced rather than dropped or held
    // back. The double spaces in the later texts must also come through unchanged.
    service->progressionEvent(Status::Start, "MainMenu");
    service->initialise();
    service->progressionEvent(Status::Complete, "LevelComplete  12");
    service->progressionEvent(Status::Fail, "LevelFail  3");
    EXPECT_EQ(traced,
              (Lines{R"({"op":"progression","status":"start","text":"MainMenu"})",
                     R"({"op":"initialise"})",
                     R"({"op":"progression","status":"complete","text":"LevelComplete  12"})",
                     R"({"op":"progression","status":"fail","text":"LevelFail  3"})"}));
    EXPECT_FALSE(fs::exists(dir)) << "no file was asked for";
}

TEST_F(AnalyticsServiceTest, EachEventIsOneLineAndOneSentBeforeInitialiseSaysSo) {
    service->writeTo(file());
    service->progressionEvent(Status::Start, "GamePlay Level No 4");
    service->initialise();
    service->progressionEvent(Status::Fail, "Mode \"Relaxed\"");
    const Lines lines = linesOf(file());
    ASSERT_EQ(lines.size(), 2u);
    // jsonField returns the value as it stands in the JSON, so the quotes are part of the pattern
    // and of the strings compared below.
    const std::regex iso(R"("\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z")");
    for (const std::string& line : lines) {
        EXPECT_TRUE(std::regex_match(jsonField(line, "time").value_or(""), iso)) << line;
        EXPECT_EQ(jsonField(line, "run"), "\"" + service->runId() + "\"");
    }
    EXPECT_EQ(service->runId().size(), 16u);
    EXPECT_EQ(jsonField(lines[0], "status"), "\"start\"");
    EXPECT_EQ(jsonField(lines[0], "text"), "\"GamePlay Level No 4\"");
    // Recorded as things stood when the event was sent; the initialise() that followed does not
    // change the earlier line.
    EXPECT_EQ(jsonField(lines[0], "initialised"), "false");
    EXPECT_EQ(jsonField(lines[1], "status"), "\"fail\"");
    // The quotes inside the text stay escaped, which keeps the event on one valid JSON line.
    EXPECT_EQ(jsonField(lines[1], "text"), R"("Mode \"Relaxed\"")");
    EXPECT_EQ(jsonField(lines[1], "initialised"), "true");
    // Ordinary writing, including creating the missing folder, logs nothing.
    EXPECT_EQ(logs.lines.size(), 0u);
}

TEST_F(AnalyticsServiceTest, RotatesBeforeTheFileWouldPassOneMegabyteKeepingOneOlderFile) {
    fs::create_directories(dir);
    // An earlier run's lines, to 20 bytes under the limit.
    {
        std::ofstream out(file(), std::ios::binary);
        std::uintmax_t size = 0;
        // Lines of 201 bytes are added while more than 400 remain, leaving 200 to 400 free. The
        // last line then has 21 fewer characters than that, plus its newline, so the file ends
        // exactly 20 bytes short of the limit.
        for (; size + 400 < EventFile::kMaxBytes; size += 201) out << std::string(200, 'x') << '\n';
        out << std::string(EventFile::kMaxBytes - size - 21, 'x') << '\n';
    }
    ASSERT_EQ(fs::file_size(file()), EventFile::kMaxBytes - 20);
    const std::string before = readFile(file());
    service->writeTo(file());
    // The time and run id alone take more than the 20 bytes left, so this event cannot fit and
    // must rotate the file first.
    service->progressionEvent(Status::Start, "MainMenu");
    const fs::path older = dir / "analytics.1.jsonl";
    // Comparing inside EXPECT_TRUE keeps a failure from printing two files of about a megabyte.
    EXPECT_TRUE(readFile(older) == before) << "the earlier lines, as they were";
    ASSERT_EQ(linesOf(file()).size(), 1u);
    EXPECT_EQ(jsonField(linesOf(file())[0], "text"), "\"MainMenu\"");

    // The next rotation replaces the older file: two files at most.
    const std::string text(1000, 'y');
    // Stops once fewer than 1100 bytes are left, so the next event, over 1000 bytes long with its
    // other fields, is the one expected to rotate.
    while (fs::file_size(file()) + 1100 <= EventFile::kMaxBytes)
        service->progressionEvent(Status::Fail, text);
    const std::string full = readFile(file());
    service->progressionEvent(Status::Fail, text);
    EXPECT_TRUE(readFile(older) == full) << "the full file became the older one";
    EXPECT_EQ(linesOf(file()).size(), 1u);
    EXPECT_LE(fs::file_size(older), EventFile::kMaxBytes);
    // Counts everything in the folder, so a leftover under any other name would be noticed.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++files;
    EXPECT_EQ(files, 2u);
}

// The limit is inclusive: two lines of 9 characters and a newline make exactly 20 bytes and stay
// together. "z" with its newline would make 22, so the file is rotated before that line is
// written, never in the middle of one.
TEST(EventFile, ALineThatJustFitsStaysAndOneByteMoreRotates) {
    const TempDir dir("event file");
    EventFile events(dir / "e.jsonl", 20);
    std::string error;
    ASSERT_TRUE(events.append("123456789", error)) << error;  // 10 bytes with its newline
    ASSERT_TRUE(events.append("abcdefghi", error)) << error;  // 20: still fits
    EXPECT_FALSE(fs::exists(events.olderPath()));
    ASSERT_TRUE(events.append("z", error)) << error;
    EXPECT_EQ(readFile(events.olderPath()), "123456789\nabcdefghi\n");
    EXPECT_EQ(readFile(events.path()), "z\n");
}

TEST_F(AnalyticsServiceTest, ATornLastLineFromAnEarlierCrashIsCutOffWithAWarning) {
    // One whole line, then half a line with no newline. Appending straight after it would join the
    // new event to the fragment and spoil both.
    fs::create_directories(dir);
    { std::ofstream(file(), std::ios::binary) << "{\"run\":\"a\"}\n{\"run\":\"b\",\"te"; }
    service->writeTo(file());
    service->progressionEvent(Status::Start, "MainMenu");
    const Lines lines = linesOf(file());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "{\"run\":\"a\"}");
    EXPECT_EQ(jsonField(lines[1], "text"), "\"MainMenu\"");
    EXPECT_EQ(logs.count(LogLevel::Warning), 1);
}

TEST_F(AnalyticsServiceTest, AFileThatCannotBeWrittenIsReportedOnceAndTheGameGoesOn) {
    fs::create_directories(dir);
    { std::ofstream(dir / "blocker") << "a file where a folder should be"; }
    // The parent of this path is a regular file, so the folder cannot be created whatever the
    // user's permissions are.
    service->writeTo(dir / "blocker" / "analytics.jsonl");
    // Three events give three trace lines but one warning: the failure is not repeated for each
    // event and does not stop the trace.
    for (int i = 0; i < 3; ++i) service->progressionEvent(Status::Start, "MainMenu");
    EXPECT_EQ(traced.size(), 3u);
    EXPECT_EQ(logs.count(LogLevel::Warning), 1);
    EXPECT_EQ(logs.count(LogLevel::Error), 0);
}

TEST_F(AnalyticsServiceTest, ASecondServiceStepsAsideAndEachServiceHasItsOwnRunId) {
    // Both frames are stepped so that the newcomer can notice the running service and be removed.
    w.createObject("Another").add<AnalyticsService>();
    w.step(1.0 / 60);
    w.step(1.0 / 60);
    EXPECT_EQ(w.find("Another"), nullptr);
    EXPECT_EQ(AnalyticsService::Instance(), service);
    // Never attached to an object, which shows that the run id is already there after
    // construction.
    AnalyticsService fresh;
    EXPECT_NE(fresh.runId(), service->runId());
}

}  // namespace
}  // namespace tilltime
