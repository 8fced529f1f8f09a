#include "platform/desktop/folder_lock.h"

#include "engine/base/text.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>

namespace platform::desktop {

FolderLock::FolderLock(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    lock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) throw std::runtime_error("The save folder " + folder + " cannot be opened: " + std::strerror(errno));

    // The pipe is opened before the lock is taken, so whoever holds the lock is already listening.
    const std::string pipePath = std::filesystem::path(folder) / "links";
    ::mkfifo(pipePath.c_str(), S_IRUSR | S_IWUSR);
    if (std::filesystem::is_fifo(pipePath, ignored)) pipe = ::open(pipePath.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    held = ::flock(lock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

FolderLock::~FolderLock() {
    ::close(lock);
    if (pipe >= 0) ::close(pipe);
}

// A write of up to PIPE_BUF bytes arrives whole. A link cannot hold a NUL, so that ends it.
bool FolderLock::sendToHolder(const std::string& link) const {
    const std::size_t size = link.size() + 1;
    return size <= PIPE_BUF && ::write(pipe, link.c_str(), size) == static_cast<ssize_t>(size);
}

std::vector<std::string> FolderLock::receive() const {
    std::string arrived;
    char chunk[PIPE_BUF];
    for (ssize_t size; (size = ::read(pipe, chunk, sizeof chunk)) > 0;)
        arrived.append(chunk, static_cast<std::size_t>(size));
    if (arrived.empty()) return {};
    const auto links = engine::split(arrived, '\0');
    return {links.begin(), links.end() - 1};
}

} // namespace platform::desktop
