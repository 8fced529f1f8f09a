/*
 * Encrypts and decrypts texts with AES-256-GCM through one OpenSSL context that lives as long as
 * the object. The constructor picks the cipher and derives the key; transform then starts a run
 * with a nonce, feeds in the name and the bytes, and leaves the run open for seal or open to
 * finish with the tag. Both share that context, so calls on one Cipher must not overlap.
 */
#include "engine/save/cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace engine {
namespace {

// A sealed text is its nonce, its tag and then the encrypted bytes.
constexpr int NonceBytes = 12;
constexpr int TagBytes = 16;
// 12 + 16 = 28, so a text of 5 bytes is sealed into 33, and an empty one into 28.
constexpr int HeaderBytes = NonceBytes + TagBytes;

// The password is a long secret of the build, not a word to be guessed, so stretching it further
// would only slow the start.
constexpr int Rounds = 1000;
constexpr std::string_view Salt = "haulton save key 1";

const unsigned char* bytes(const char* text) {
    return reinterpret_cast<const unsigned char*>(text);
}
unsigned char* bytes(char* text) {
    return reinterpret_cast<unsigned char*>(text);
}
int length(std::string_view text) {
    return static_cast<int>(text.size());
}

} // namespace

Cipher::Cipher(std::string_view password) : context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free) {
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr, 1) ||
        !PKCS5_PBKDF2_HMAC(password.data(), length(password), bytes(Salt.data()), length(Salt), Rounds, EVP_sha256(),
                           static_cast<int>(key.size()), key.data()))
        throw std::runtime_error("AES-256-GCM is not available");
}

// The name goes in without an output buffer, which makes it additional data: the tag covers it,
// but it is not stored. GCM gives out as many bytes as it takes in, so `out` needs the size of
// `in`.
bool Cipher::transform(bool sealing, const char* nonce, std::string_view name, std::string_view in, char* out) {
    int written = 0;
    return EVP_CipherInit_ex(context.get(), nullptr, nullptr, key.data(), bytes(nonce), sealing) &&
           EVP_CipherUpdate(context.get(), nullptr, &written, bytes(name.data()), length(name)) &&
           EVP_CipherUpdate(context.get(), bytes(out), &written, bytes(in.data()), length(in));
}

std::string Cipher::seal(std::string_view name, std::string_view text) {
    std::string sealed(HeaderBytes + text.size(), '\0');
    int written = 0;
    // The order matters: the nonce must be in place before transform reads it, and the tag exists
    // only after the final call, which itself adds no bytes in GCM.
    if (RAND_bytes(bytes(sealed.data()), NonceBytes) != 1 ||
        !transform(true, sealed.data(), name, text, sealed.data() + HeaderBytes) ||
        !EVP_CipherFinal_ex(context.get(), bytes(sealed.data() + sealed.size()), &written) ||
        !EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TagBytes, sealed.data() + NonceBytes))
        throw std::runtime_error("an entry could not be encrypted");
    return sealed;
}

std::optional<std::string> Cipher::open(std::string_view name, std::string_view sealed) {
    if (sealed.size() < HeaderBytes) return std::nullopt;
    std::string tag(sealed.substr(NonceBytes, TagBytes));
    std::string text(sealed.size() - HeaderBytes, '\0');
    int written = 0;
    // The final call compares the tags, so the expected one must be set before it. Until it
    // succeeds the decrypted text is unproven and must not leave this method.
    if (!transform(false, sealed.data(), name, sealed.substr(HeaderBytes), text.data()) ||
        !EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TagBytes, tag.data()) ||
        EVP_CipherFinal_ex(context.get(), bytes(text.data() + text.size()), &written) != 1)
        return std::nullopt;
    return text;
}

} // namespace engine
