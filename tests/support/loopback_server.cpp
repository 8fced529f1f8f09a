/*
 * Answers GET and POST requests from a background thread on a free port of 127.0.0.1. Both go
 * through take, which notes the body and picks the answer under the mutex, so a test may set
 * answers and read requests while the server runs. The destructor first releases the handlers that
 * a silent answer holds, then stops the server and joins its thread.
 */
#include "support/loopback_server.h"

#include <httplib.h>
#include <openssl/x509v3.h>

namespace {

std::unique_ptr<httplib::Server> untrustedServer() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from an hour ago until a day from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 86400);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);
    // Right in every way but one: nobody signed it but itself.
    X509_EXTENSION* alternative = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(certificate, alternative, -1);
    X509_EXTENSION_free(alternative);
    X509_sign(certificate, key, EVP_sha256());

    auto server = std::make_unique<httplib::SSLServer>(certificate, key);
    // The server's TLS context holds its own references, so these can be released.
    X509_free(certificate);
    EVP_PKEY_free(key);
    if (!server->is_valid()) throw std::runtime_error("The untrusted server cannot be made");
    return server;
}

} // namespace

LoopbackServer::LoopbackServer() : LoopbackServer(std::make_unique<httplib::Server>(), "http") {}

// The object cannot be moved, and its handler keeps this. Returning the new object directly builds
// it in the caller's place, so that pointer stays right.
LoopbackServer LoopbackServer::untrusted() {
    return LoopbackServer(untrustedServer(), "https");
}

LoopbackServer::LoopbackServer(std::unique_ptr<httplib::Server> serving, std::string scheme)
    : server(std::move(serving)) {
    // Keeps clients that honour the variable from sending these requests to a proxy.
    setenv("no_proxy", "127.0.0.1", true);
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        const Answer given = take(request.path, request.body);
        if (!given.redirectTo.empty()) return response.set_redirect(given.redirectTo);
        response.status = given.status;
        response.set_content(given.body, "application/json");
    };
    server->Get(".*", handle).Post(".*", handle);
    // Binding comes before the thread starts, so the port is known when the address is put
    // together.
    origin = scheme + "://127.0.0.1:" + std::to_string(server->bind_to_any_port("127.0.0.1"));
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(mutex);
        // Set under the mutex, so a handler about to wait cannot miss it. Without this, a silent
        // answer would never return and the join would hang.
        ending = true;
    }
    ended.notify_all();
    server->stop();
    thread.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return origin + path;
}

void LoopbackServer::answer(const std::string& path, Answer with) {
    const std::lock_guard lock(mutex);
    answers[path] = std::move(with);
}

std::vector<std::string> LoopbackServer::requests(const std::string& path) {
    const std::lock_guard lock(mutex);
    // A path nobody asked for gives an empty list; requests answered with 404 are listed too.
    return received[path];
}

LoopbackServer::Answer LoopbackServer::take(const std::string& path, const std::string& body) {
    std::unique_lock lock(mutex);
    received[path].push_back(body);
    // A copy, since waiting gives up the mutex and answer may replace the entry meanwhile.
    const Answer given = answers.contains(path) ? answers[path] : Answer{.status = 404};
    if (given.silent) ended.wait(lock, [this] { return ending; });
    return given;
}
