#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

// A web server on this machine that gives set answers and remembers what it was asked. A path
// without an answer is a 404.
class LoopbackServer {
public:
    struct Answer {
        std::string body;
        int status = 200;
        std::string redirectTo;
        bool silent = false; // never answers
    };

    LoopbackServer();
    // Speaks https, with a certificate that names this machine and that nobody vouches for.
    static LoopbackServer untrusted();
    ~LoopbackServer();

    std::string url(const std::string& path = "") const;
    void answer(const std::string& path, Answer with);
    // The bodies of the requests for that path so far.
    std::vector<std::string> requests(const std::string& path);

private:
    explicit LoopbackServer(std::unique_ptr<httplib::Server> serving, std::string scheme);

    Answer take(const std::string& path, const std::string& body);

    std::mutex mutex;
    std::condition_variable ended;
    bool ending = false;
    std::map<std::string, Answer> answers;
    std::map<std::string, std::vector<std::string>> received;
    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::thread thread;
};
