// Folders kept for this user alone, and the files in them: the recovery copies of unsaved work
// and the copies of old contents during in-place saves. Another user can neither read nor plant
// a file there, a link never leads a write elsewhere, and nothing there is waited on.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vanoria {

// The program's folder under an XDG base folder: $variable/vanoria when the variable holds an
// absolute path, else $HOME/underHome/vanoria ("~/.local/state/vanoria"); empty without either.
std::string ProgramFolderUnder(const char* variable, const char* underHome);

// Why a folder is not used.
enum class FolderRefusal { kNone, kNotAFolder, kOtherOwner, kOpenToOthers };

// A short English phrase for a message ("writable by other users").
const char* FolderRefusalText(FolderRefusal why);

// A folder opened and checked once; the files are reached through its descriptor, so the
// checks hold for every use. Closed with the object.
class PrivateFolder {
  public:
    // Opens `path`, made (mode 0700, its parents as needed) when missing and `create`. It is
    // used only when it is a folder owned by this user that neither the group nor others may
    // write, reached through no link of another user. A refused folder is told to the
    // reporter, once per folder and run.
    PrivateFolder(const std::string& path, bool create);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    bool Usable() const { return fd_ >= 0; }
    int Descriptor() const { return fd_; }
    const std::string& Path() const { return path_; }
    FolderRefusal Refusal() const { return refusal_; }
    // The path of `name` in the folder.
    std::string PathOf(const std::string& name) const;

  private:
    std::string path_;
    int fd_ = -1;
    FolderRefusal refusal_ = FolderRefusal::kNone;
};

// Creates `name` in the folder for writing: never through a link, never over anything there
// already (O_CREAT | O_EXCL | O_NOFOLLOW), mode 0600. A descriptor, or -1 with errno.
int CreatePrivateFile(const PrivateFolder& folder, const std::string& name);
// Opens `name` for reading without following a link or waiting on a FIFO. A descriptor only
// for a regular file of this user that neither the group nor others may write; else -1 with
// errno (ELOOP for a link, EINVAL for a FIFO, a device or a folder, EPERM for another owner or
// mode).
int OpenPrivateFile(const PrivateFolder& folder, const std::string& name);
// 1 when the open file is one OpenPrivateFile accepts; else 0 with errno as it says.
int IsPrivateFile(int fd);
// Reads `name` whole when OpenPrivateFile accepts it and it holds at most `limit` bytes; 1 then,
// else 0 with errno (EFBIG for a larger file).
int ReadPrivateFile(const PrivateFolder& folder, const std::string& name, std::size_t limit,
                    std::string& out);
// Replaces `name` whole: the bytes go to a new private file renamed over it, so that whatever
// stood under the name (a link too) is replaced, never written through. 1, or 0 with errno.
int ReplacePrivateFile(const PrivateFolder& folder, const std::string& name,
                       std::string_view bytes);
// The name of the file on its way to replace `name`, which a killed write may leave behind.
std::string ReplacementName(const std::string& name);

// Told once per folder and run that the folder is not used; the program says so to the user.
using FolderRefusalReporter = void (*)(const std::string& path, FolderRefusal why);
// Installs `reporter` and returns the one before; the default writes a line to standard error.
FolderRefusalReporter SetFolderRefusalReporter(FolderRefusalReporter reporter);

}  // namespace vanoria
