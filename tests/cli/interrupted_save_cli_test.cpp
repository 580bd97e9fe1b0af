// vanoria-cli saving in place into a file with a second name, with a fault injected by strace at
// each system call of the save in turn: a kill, an I/O error, or a signal that would end it.
// Whatever happens, the next open finds the whole old or the whole new document, and no copy
// is left behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "run_tool.h"
#include "tests/core/interrupted_save_support.h"

namespace vanoria {
namespace {

namespace fs = std::filesystem;

constexpr int kKilledStatus = 128 + SIGKILL;  // as the shell reports it
// The allocator's calls: a kill there is a kill between the calls around it.
const std::set<std::string> kMemoryCalls = {"mmap", "munmap", "madvise", "mprotect", "brk"};

// The sanitizers' leak check stops the world with ptrace, which a traced process cannot do.
constexpr char kUntracedChecks[] = "ASAN_OPTIONS=detect_leaks=0 ";

std::string Quote(const fs::path& path) {
    return "'" + path.string() + "'";
}

// One system call as strace counts it: the `ordinal`-th call of `name` in the process.
struct Step {
    std::string name;
    int ordinal = 0;
};

// The calls from the first that names `target` up to the end of the process, but for the
// allocator's.
std::vector<Step> StepsFrom(const std::string& trace, const std::string& target) {
    static const std::regex call("^([a-z0-9_]+)\\(");
    std::map<std::string, int> counts;
    std::vector<Step> steps;
    std::istringstream lines(trace);
    bool inSave = false;
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (!std::regex_search(line, match, call)) continue;
        const std::string name = match[1];
        const int ordinal = ++counts[name];
        inSave = inSave || (name != "execve" && line.find('"' + target + '"') != std::string::npos);
        if (inSave && name != "exit_group" && !kMemoryCalls.count(name))
            steps.push_back({name, ordinal});
    }
    return steps;
}

struct Documents {
    const char* name;
    const char* old;    // what the file holds before the save
    const char* input;  // what is converted into it
};

const Documents kDocuments[] = {
    {"a shorter document", "xml-nloom-little-hauler.xml", "xml-nloom-not-invented-yet-1.xml"},
    {"a longer document", "xml-webpbn-1.xml", "xml-nloom-not-invented-yet-1.xml"},
};

class InterruptedSaveCliTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("interrupted_cli_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        cache = folder / "cache";
        setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        if (test::RunCommand("strace -o /dev/null true 2>/dev/null").status != 0)
            GTEST_SKIP() << "strace cannot trace here";
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path Target() const { return folder / "T.xml"; }
    fs::path OtherName() const { return folder / "T2.xml"; }
    fs::path Input() const { return folder / "NEW.xml"; }

    // The file to be saved in place, with its second name, holding `documents.old`; notes the
    // old bytes and the bytes the save writes.
    void Prepare(const Documents& documents) {
        fs::remove(Target());
        fs::remove(OtherName());
        fs::remove_all(cache);
        fs::copy_file(fs::path(VANORIA_FORMATS) / documents.old, Target());
        fs::permissions(Target(), fs::perms::owner_read | fs::perms::owner_write);
        fs::create_hard_link(Target(), OtherName());
        if (!fs::exists(Input())) {
            fs::copy_file(fs::path(VANORIA_FORMATS) / documents.input, Input());
            const fs::path fresh = folder / "fresh.xml";
            test::RunTool("convert " + Quote(Input()) + " " + Quote(fresh));
            newBytes = test::FileText(fresh);
            fs::remove(fresh);
        }
        oldBytes = test::FileText(Target());
        ASSERT_NE(oldBytes, newBytes);
    }

    // Runs `convert NEW.xml T.xml` under strace with `options`; its exit status.
    int ConvertTraced(const std::string& options) {
        return test::RunCommand(kUntracedChecks + std::string("strace -o /dev/null ") + options +
                                " '" + VANORIA_CLI + "' convert " + Quote(Input()) + " " +
                                Quote(Target()) + " 2>/dev/null")
            .status;
    }

    // The system calls of the save, from an untroubled run.
    std::vector<Step> SaveSteps(const Documents& documents) {
        Prepare(documents);
        const fs::path trace = folder / "trace.txt";
        test::RunCommand(kUntracedChecks + std::string("strace -o ") + Quote(trace) + " '" +
                         VANORIA_CLI + "' convert " + Quote(Input()) + " " + Quote(Target()));
        const std::vector<Step> steps = StepsFrom(test::FileText(trace), Target().string());
        EXPECT_GT(steps.size(), 10u);
        return steps;
    }

    int Records() const { return test::RecordsIn({folder, cache / "vanoria"}); }

    bool Whole(const std::string& bytes) const { return bytes == oldBytes || bytes == newBytes; }

    // The next open, through `name`: what the tool says on standard error.
    std::string OpenAgain(const fs::path& name) {
        return test::RunTool("info " + Quote(name), "2>&1 >/dev/null").out;
    }

    void ExpectOneFileWithTwoNames() {
        struct stat st {};
        ASSERT_EQ(stat(Target().c_str(), &st), 0);
        EXPECT_EQ(st.st_nlink, 2u);
        EXPECT_EQ(test::FileText(OtherName()), test::FileText(Target()));
    }

    // Kills the save at each of its calls in turn; after each, the next open (through either
    // name) finds a whole document and says whether it had to put the old one back.
    void KillAtEveryCall(const Documents& documents) {
        for (const Step& step : SaveSteps(documents)) {
            SCOPED_TRACE(std::string(documents.name) + ", killed at " + step.name + " #" +
                         std::to_string(step.ordinal));
            Prepare(documents);
            ConvertTraced("-e inject=" + step.name +
                          ":signal=KILL:when=" + std::to_string(step.ordinal));
            EXPECT_LE(Records(), 1);
            const bool damaged = !Whole(test::FileText(Target()));
            const std::string said = OpenAgain(step.ordinal % 2 ? Target() : OtherName());
            EXPECT_EQ(said.find("are restored") != std::string::npos, damaged) << said;
            EXPECT_TRUE(Whole(test::FileText(Target())));
            ExpectOneFileWithTwoNames();
            EXPECT_EQ(Records(), 0);
        }
    }

    fs::path folder, cache;
    std::string oldBytes, newBytes;
};

// The reproduction: killed between the write of the new bytes and the cut to their length.
TEST_F(InterruptedSaveCliTest, AKillBeforeTheCutIsRepairedByTheNextOpen) {
    Prepare(kDocuments[0]);
    EXPECT_EQ(ConvertTraced("-e inject=ftruncate:signal=KILL"), kKilledStatus);
    EXPECT_EQ(Records(), 1);
    EXPECT_FALSE(Whole(test::FileText(Target())));
    EXPECT_EQ(OpenAgain(Target()),
              "vanoria-cli: " + Target().string() +
                  ": an interrupted save had left the file damaged; its contents from before "
                  "that save are restored\n");
    EXPECT_EQ(test::FileText(Target()), oldBytes);
    ExpectOneFileWithTwoNames();
    EXPECT_EQ(Records(), 0);
    EXPECT_EQ(OpenAgain(Target()), "");
}

TEST_F(InterruptedSaveCliTest, AKillAtAnyCallOfAShorterSaveLeavesAWholeDocument) {
    KillAtEveryCall(kDocuments[0]);
}

TEST_F(InterruptedSaveCliTest, AKillAtAnyCallOfALongerSaveLeavesAWholeDocument) {
    KillAtEveryCall(kDocuments[1]);
}

// A failed call leaves the file as it was, or saved whole when the save got past its end;
// the tool says which.
TEST_F(InterruptedSaveCliTest, AFailedCallOfTheSaveLeavesAWholeDocument) {
    const Documents& documents = kDocuments[0];
    for (const Step& step : SaveSteps(documents)) {
        SCOPED_TRACE(std::string("failed at ") + step.name + " #" + std::to_string(step.ordinal));
        Prepare(documents);
        const int status = ConvertTraced("-e inject=" + step.name +
                                         ":error=EIO:when=" + std::to_string(step.ordinal));
        const std::string now = test::FileText(Target());
        EXPECT_TRUE(Whole(now));
        if (status == 0) {
            EXPECT_EQ(now, newBytes);
        }
        ExpectOneFileWithTwoNames();
        OpenAgain(Target());
        EXPECT_EQ(test::FileText(Target()), now);
        EXPECT_EQ(Records(), 0);
    }
}

// Ctrl+C, SIGTERM and SIGHUP in the middle of the write wait for the file to be whole; the tool
// still ends as the signal asks.
TEST_F(InterruptedSaveCliTest, SignalsDuringTheWriteWaitForTheWholeFile) {
    const Documents& documents = kDocuments[0];
    const std::vector<Step> steps = SaveSteps(documents);
    for (const char* call : {"pwrite64", "ftruncate"}) {
        const auto step = std::find_if(steps.begin(), steps.end(),
                                       [call](const Step& s) { return s.name == call; });
        ASSERT_NE(step, steps.end()) << call;
        for (const char* signal : {"INT", "TERM", "HUP"}) {
            SCOPED_TRACE(std::string("SIG") + signal + " at " + call);
            Prepare(documents);
            EXPECT_NE(ConvertTraced("-e inject=" + step->name + ":signal=" + signal +
                                    ":when=" + std::to_string(step->ordinal)),
                      0);
            EXPECT_EQ(test::FileText(Target()), newBytes);
            ExpectOneFileWithTwoNames();
            EXPECT_EQ(Records(), 0);
        }
    }
}

}  // namespace
}  // namespace vanoria
