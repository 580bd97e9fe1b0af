// The tool as another user whose cache folder is not the user's alone: an in-place save does not
// use it, and one line on standard error names the folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "files/pzb_format.h"
#include "model/clues.h"
#include "run_tool.h"

namespace vanoria {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr uid_t kOtherUser = 12345;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Quote(const fs::path& path) {
    return "'" + path.string() + "'";
}

TEST(PrivateFolderCliTest, AnOpenCacheFolderIsNamedOnceAndNotUsed) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to run the tool as another user";
    const fs::path folder =
        fs::temp_directory_path() / ("private_folder_cli_test_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::all);
    Model model;
    ASSERT_EQ(ModelAllocate(model), 1);
    model.Cell(0, 0).picture = model.Cell(0, 0).shown = 1;
    DeriveClues(model, 0);
    const fs::path in = folder / "in.pzb", shared = folder / "shared", out = shared / "T.pzb";
    ASSERT_EQ(PzbSave(in, model), 1);
    fs::create_directory(shared);
    std::ofstream(out) << "old";
    ASSERT_EQ(chown(out.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(chmod(out.c_str(), 0666), 0);
    ASSERT_EQ(chmod(shared.c_str(), 0555), 0);  // takes no new file: the save is made in place
    const fs::path cache = folder / "cache" / "vanoria";
    fs::create_directories(cache);
    ASSERT_EQ(chown(cache.c_str(), kOtherUser, kOtherUser), 0);
    ASSERT_EQ(chmod(cache.c_str(), 0777), 0);

    const fs::path errPath = folder / "stderr.txt";
    const test::ToolResult r = test::RunCommand(
        "setpriv --reuid=" + std::to_string(kNobody) + " --regid=" + std::to_string(kNobody) +
        " --clear-groups env XDG_CACHE_HOME=" + Quote(folder / "cache") + " '" + VANORIA_CLI +
        "' convert " + Quote(in) + " " + Quote(out) + " 2>" + Quote(errPath));
    const std::string err = ReadText(errPath);
    EXPECT_EQ(r.status, 2) << err;
    EXPECT_EQ(ReadText(out), "old");
    EXPECT_TRUE(fs::is_empty(cache));
    const std::string line =
        "vanoria-cli: " + cache.string() + ": folder not used (owned by another user)\n";
    EXPECT_NE(err.find(line), std::string::npos) << err;
    EXPECT_EQ(err.find(line), err.rfind(line)) << err;
    // And the save's own line names the file that was not written.
    EXPECT_NE(err.find("vanoria-cli: " + out.string() + ": "), std::string::npos) << err;
    fs::permissions(shared, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace vanoria
