#include "support/process.h"

#include "engine/base/text.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

std::string Process::program(const std::string& name) {
    return fmt::format("'{0}'", (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string());
}

// It gets a home of its own, so that it never sees the developer's save or settings. It also gets a
// session bus that is not there: with none named, the bus library that the window opens forks to start
// one, and under the sanitizers that child can hang for good on an allocator lock that the thread
// checking the data held at the fork.
Process::Process(const std::string& commandLine) {
    const std::string script = fmt::format("exec env XDG_DATA_HOME='{0}' XDG_CONFIG_HOME='{0}' "
                                           "DBUS_SESSION_BUS_ADDRESS='unix:path={0}/no-bus' {1} >'{0}/out' 2>'{0}/err'",
                                           folder.path, commandLine);
    id = fork();
    if (id != 0) return;
    execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
    _exit(127);
}

Process::~Process() {
    if (id <= 0) return;
    ::kill(id, SIGTERM);
    wait();
}

int Process::wait() {
    int status = 0;
    waitpid(std::exchange(id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool Process::hasEnded() const {
    siginfo_t ended{};
    return waitid(P_PID, static_cast<id_t>(id), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid != 0;
}

void Process::kill() {
    ::kill(id, SIGKILL);
    wait();
}

std::string Process::output() const {
    return engine::readFile(folder / "out").value_or("");
}

std::string Process::errors() const {
    return engine::readFile(folder / "err").value_or("");
}
