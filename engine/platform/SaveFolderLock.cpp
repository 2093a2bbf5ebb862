/*
 * Keeps two running games from sharing a save folder by holding an exclusive lock on a file in it.
 * The constructor opens the file, takes the lock without waiting and writes its process id, which
 * a second game can then name in its message. The descriptor is stored only on success and stays
 * open for the object's lifetime, because closing it releases the lock.
 */
#include "engine/platform/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The process id written by the holder, or "" when the file holds none.
std::string ReadOwner(int fd) {
    char text[32] = {};
    const ssize_t read = pread(fd, text, sizeof(text) - 1, 0);
    if (read <= 0) return {};
    std::string owner(text, static_cast<std::size_t>(read));
    // Content other than digits counts as no owner.
    return owner.find_first_not_of("0123456789") == std::string::npos ? owner : std::string();
}

}  // namespace

SaveFolderLock::SaveFolderLock(const std::filesystem::path& saveDir) {
    const std::filesystem::path file = saveDir / kLockFileName;
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::ErrorF("Cannot lock the save folder '{}': {}.", saveDir.string(), std::strerror(errno));
        return;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // ReadOwner and close may change errno, so it is saved first.
        const int error = errno;
        const std::string owner = ReadOwner(fd);
        close(fd);
        if (error == EWOULDBLOCK)
            Log::ErrorF("Another zorez{} is running with the save folder '{}'; exiting.",
                        owner.empty() ? "" : " (process " + owner + ")", saveDir.string());
        else
            Log::ErrorF("Cannot lock the save folder '{}': {}.", saveDir.string(), std::strerror(error));
        return;
    }
    const std::string pid = std::to_string(getpid());
    // Without truncation, writing 123 over 98765 would leave 12365. A failure only warns, as the
    // lock is already held.
    if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()))
        Log::WarningF("Cannot write the process id into '{}': {}.", file.string(), std::strerror(errno));
    _fd = fd;
}

SaveFolderLock::~SaveFolderLock() {
    if (_fd >= 0) close(_fd);
}

}  // namespace engine
