#pragma once

#include <string>
#include <vector>

namespace platform::desktop {

// Keeps a save folder to one game at a time, and carries links from a second game of the same user
// to the first. It leaves nothing in the folder, and goes with the process, however that ends.
class FolderLock {
public:
    // Throws std::runtime_error when the folder cannot be used at all.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // False when another game has the folder.
    bool isHeld() const { return held; }

    // For a second game. An empty link only says that the player wants the game. False when it
    // could not be handed over.
    bool sendToHolder(const std::string& link) const;
    // For the first: what has arrived since the last call.
    std::vector<std::string> receive() const;

private:
    int lock = -1, channel = -1;
    std::string channelName;
    bool held = false;
};

} // namespace platform::desktop
