// libFuzzer target for the settings file: whatever a file holds, the settings read from it,
// written and read again, are the same settings.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../core/settings_round_trip.h"
#include "fuzz_support.h"

namespace {

// One private folder for the life of the run; the file in it is rewritten for every input.
class SettingsFolder {
  public:
    SettingsFolder() {
        std::string folder = std::filesystem::temp_directory_path() / "settings_fuzz-XXXXXX";
        if (!mkdtemp(folder.data())) std::abort();
        folder_ = folder;
    }
    ~SettingsFolder() { std::filesystem::remove_all(folder_); }
    std::string File() const { return folder_ + "/KivNemwa.ini"; }

  private:
    std::string folder_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const SettingsFolder folder;
    static const std::string path = folder.File();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string difference = vanoria::test::RoundTripDifference(bytes, path);
    if (!difference.empty())
        std::fprintf(stderr, "settings_fuzz: %s differs\n", difference.c_str());
    vanoria::fuzz::Check(difference.empty(), "settings_fuzz", "a value does not read back");
    return 0;
}
