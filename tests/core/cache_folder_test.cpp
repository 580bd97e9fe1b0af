// The cache folder that takes the old contents during an in-place save: used only when it is the
// user's alone, else the save is refused with the folder named once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "files/disk/atomic_write.h"
#include "files/disk/private_folder.h"
#include "folder_refusals.h"
#include "other_user.h"

namespace vanoria {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kOtherUser = 12345;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class CacheFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("cache_folder_test_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::all);  // the other users reach the cases' folders
    }
    void TearDown() override {
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_directory() && !entry.is_symlink())
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
        unsetenv("XDG_CACHE_HOME");
    }
    fs::path folder;
};

// A writable file in a folder that takes no new file is rewritten in place after its old
// contents are copied to the cache folder; a cache folder someone else could read or change
// is not used, so the save is refused and the file stays as it was.
TEST_F(CacheFolderTest, AnInPlaceSaveUsesOnlyACacheFolderOfTheUsersAlone) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to set up the other users";
    struct Case {
        const char* name;
        std::function<void(const fs::path& cache)> make;
        FolderRefusal why;
    } cases[] = {
        {"another user's open folder",
         [](const fs::path& cache) {
             fs::create_directory(cache);
             ASSERT_EQ(chown(cache.c_str(), kOtherUser, kOtherUser), 0);
             ASSERT_EQ(chmod(cache.c_str(), 0777), 0);
         },
         FolderRefusal::kOtherOwner},
        {"a link to another user's open folder",
         [](const fs::path& cache) {
             const fs::path elsewhere = cache.parent_path() / "elsewhere";
             fs::create_directory(elsewhere);
             ASSERT_EQ(chown(elsewhere.c_str(), kOtherUser, kOtherUser), 0);
             ASSERT_EQ(chmod(elsewhere.c_str(), 0777), 0);
             fs::create_directory_symlink(elsewhere, cache);
         },
         FolderRefusal::kOtherOwner},
        {"the user's own folder open to others",
         [](const fs::path& cache) {
             fs::create_directory(cache);
             ASSERT_EQ(chown(cache.c_str(), test::kNobody, test::kNobody), 0);
             ASSERT_EQ(chmod(cache.c_str(), 0777), 0);
         },
         FolderRefusal::kOpenToOthers},
        {"a file in its place",
         [](const fs::path& cache) {
             std::ofstream(cache) << "not a folder";
             ASSERT_EQ(chown(cache.c_str(), test::kNobody, test::kNobody), 0);
         },
         FolderRefusal::kNotAFolder},
        {"the user's own private folder",
         [](const fs::path& cache) {
             fs::create_directory(cache);
             ASSERT_EQ(chown(cache.c_str(), test::kNobody, test::kNobody), 0);
             ASSERT_EQ(chmod(cache.c_str(), 0700), 0);
         },
         FolderRefusal::kNone},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path base = folder / ("case-" + std::to_string(++n));
        const fs::path cacheHome = base / "cache", cache = cacheHome / "vanoria";
        const fs::path shared = base / "shared", path = shared / "a.pzb";
        fs::create_directories(cacheHome);
        fs::create_directories(shared);
        std::ofstream(path) << "old";
        ASSERT_EQ(chown(path.c_str(), test::kNobody, test::kNobody), 0);
        ASSERT_EQ(chmod(shared.c_str(), 0555), 0);
        c.make(cache);
        setenv("XDG_CACHE_HOME", cacheHome.c_str(), 1);
        const bool refused = c.why != FolderRefusal::kNone;
        const std::vector<test::Refusal> told = {{cache, c.why}};

        // Two saves, so that the folder is seen twice but named once.
        EXPECT_TRUE(test::RunAs(test::kNobody, [&] {
            SetFolderRefusalReporter(test::NoteRefusal);
            const int first = WriteFileAtomically(path, "new");
            const int second = WriteFileAtomically(path, "newer");
            if (!refused) return first == 1 && second == 1 && test::Refusals().empty();
            return first == 0 && second == 0 && test::Refusals() == told;
        }));
        EXPECT_EQ(ReadText(path), refused ? "old" : "newer");
        if (fs::is_directory(cache)) {
            EXPECT_TRUE(fs::is_empty(cache));
        }
    }
}

}  // namespace
}  // namespace vanoria
