#pragma once

#include "driver/temporary_folder.h"

#include <string>

// One of the built programs, or any command line, running beside the test. It is killed with this.
class Process {
public:
    // For a command line: the quoted path of "haulton" or "drive".
    static std::string program(const std::string& name);

    explicit Process(const std::string& commandLine);
    ~Process();

    // Its exit status, or -1 when a signal ended it.
    int wait();
    bool hasEnded() const;
    void kill();
    std::string output() const;
    std::string errors() const;

private:
    driver::TemporaryFolder folder;
    int id = 0;
};
