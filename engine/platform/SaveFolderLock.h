#pragma once
// An exclusive lock on the save folder, held while the object lives, so that
// two game processes never load and write one saved game at once. The lock is
// the system's advisory lock on the file "zorez.lock" in the folder, which the
// system releases however the process ends; the file holds the owner's process
// id for the message a second process gives.
#include <filesystem>

namespace engine {

class SaveFolderLock {
public:
    static constexpr const char* kLockFileName = "zorez.lock";

    // Takes the lock without waiting; logs one error line when it cannot.
    explicit SaveFolderLock(const std::filesystem::path& saveDir);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    // False when another process holds the lock or the lock file cannot be opened.
    bool IsHeld() const { return _fd >= 0; }

private:
    int _fd = -1;
};

}  // namespace engine
