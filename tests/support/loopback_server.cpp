#include "support/loopback_server.h"

#include <httplib.h>

LoopbackServer::LoopbackServer() : server(std::make_unique<httplib::Server>()) {
    setenv("no_proxy", "127.0.0.1", true);
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        const Answer given = take(request.path, request.body);
        if (!given.redirectTo.empty()) return response.set_redirect(given.redirectTo);
        response.status = given.status;
        response.set_content(given.body, "application/json");
    };
    server->Get(".*", handle).Post(".*", handle);
    port = server->bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(mutex);
        ending = true;
    }
    ended.notify_all();
    server->stop();
    thread.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

void LoopbackServer::answer(const std::string& path, Answer with) {
    const std::lock_guard lock(mutex);
    answers[path] = std::move(with);
}

std::vector<std::string> LoopbackServer::requests(const std::string& path) {
    const std::lock_guard lock(mutex);
    return received[path];
}

LoopbackServer::Answer LoopbackServer::take(const std::string& path, const std::string& body) {
    std::unique_lock lock(mutex);
    received[path].push_back(body);
    const Answer given = answers.contains(path) ? answers[path] : Answer{.status = 404};
    if (given.silent) ended.wait(lock, [this] { return ending; });
    return given;
}
