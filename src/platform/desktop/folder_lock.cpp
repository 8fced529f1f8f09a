#include "platform/desktop/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <thread>

namespace platform::desktop {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t LongestMessage = 4096;
constexpr int WaitingGames = 16;
constexpr int MessageWaitMilliseconds = 100;

// The name is in the abstract space of local sockets, which begins with a NUL and has no file.
bool withAddress(int (*operation)(int, const sockaddr*, socklen_t), int socket, const std::string& name) {
    sockaddr_un address{.sun_family = AF_UNIX};
    name.copy(address.sun_path + 1, sizeof address.sun_path - 1);
    return operation(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

// Anybody on the machine can reach such a socket, and a link may be worth a truck.
bool isSameUser(int socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

} // namespace

FolderLock::FolderLock(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    lock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) throw std::runtime_error("The save folder " + folder + " cannot be opened: " + std::strerror(errno));
    held = ::flock(lock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;

    struct stat identity {};
    ::fstat(lock, &identity);
    channelName = fmt::format("haulton-{0}-{1}", identity.st_dev, identity.st_ino);
    channel = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (held && withAddress(::bind, channel, channelName)) ::listen(channel, WaitingGames);
}

FolderLock::~FolderLock() {
    ::close(channel);
    ::close(lock);
}

// The holder may have taken the lock only a moment ago, and not be listening yet.
bool FolderLock::sendToHolder(const std::string& link) const {
    for (int triesLeft = 10; !withAddress(::connect, channel, channelName); std::this_thread::sleep_for(50ms))
        if (--triesLeft == 0) return false;
    // With its closing NUL, so that even an empty link is a message.
    const std::size_t size = link.size() + 1;
    return size <= LongestMessage && isSameUser(channel) && ::send(channel, link.c_str(), size, MSG_NOSIGNAL) > 0;
}

std::vector<std::string> FolderLock::receive() const {
    std::vector<std::string> links;
    for (int sender; (sender = ::accept4(channel, nullptr, nullptr, SOCK_CLOEXEC)) >= 0; ::close(sender)) {
        pollfd arrival{.fd = sender, .events = POLLIN};
        if (!isSameUser(sender) || ::poll(&arrival, 1, MessageWaitMilliseconds) != 1) continue;
        char message[LongestMessage + 1]{};
        if (::recv(sender, message, LongestMessage, 0) > 0) links.emplace_back(message);
    }
    return links;
}

} // namespace platform::desktop
