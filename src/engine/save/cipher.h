#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_cipher_ctx_st;

namespace engine {

// AES-256-GCM under a key derived from a password. A sealed text is bound to its name, so that it
// cannot pass for another entry.
class Cipher {
public:
    explicit Cipher(std::string_view password);

    std::string seal(std::string_view name, std::string_view text);
    // Empty when the bytes were changed, or sealed under another name or password.
    std::optional<std::string> open(std::string_view name, std::string_view sealed);

private:
    bool transform(bool sealing, const char* nonce, std::string_view name, std::string_view in, char* out);

    std::array<unsigned char, 32> key{};
    std::unique_ptr<evp_cipher_ctx_st, void (*)(evp_cipher_ctx_st*)> context;
};

} // namespace engine
