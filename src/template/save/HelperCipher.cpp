/*
 * Encrypt enciphers the text and writes the bytes as Base64; Decrypt undoes the two steps in
 * reverse order. Both directions share Transform, and failed checks leave through Require as
 * exceptions.
 */
#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

#include <openssl/evp.h>

#include "template/save/Helper.h"

namespace Tolva::Helpers {
namespace {

using Bytes = std::vector<unsigned char>;
// The values are those that EVP_CipherInit expects, since Transform passes them on by a cast.
enum class Direction { Decipher = 0, Encipher = 1 };

void Require(bool holds, const char* failure) {
    if (!holds) {
        throw std::runtime_error(failure);
    }
}

// Two-key Triple-DES under the MD5 digest of the pass phrase. It keeps the save from idle eyes and no more.
Bytes Transform(const Bytes& input, Direction direction) {
    // MD5 fills 16 bytes, just the length of a two-key Triple-DES key; the rest of the buffer goes
    // unused.
    std::array<unsigned char, EVP_MAX_MD_SIZE> key{};
    // The smart pointer frees the context even when a Require below throws.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // ECB takes no initialisation vector, hence the null.
    Require(cipher && EVP_Digest(Helper::hash.data(), Helper::hash.size(), key.data(), nullptr, EVP_md5(), nullptr) &&
                EVP_CipherInit(cipher.get(), EVP_des_ede_ecb(), key.data(), nullptr, static_cast<int>(direction)),
            "the cipher is not available");

    // Room for the padding, which adds 1 to 8 bytes: 16 bytes encipher to 24.
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    // Update writes whole blocks, and Final adds the last one behind them. When deciphering, Final
    // also checks the padding, which is where a wrong pass phrase usually shows.
    Require(EVP_CipherUpdate(cipher.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) &&
                EVP_CipherFinal(cipher.get(), output.data() + body, &tail),
            "the text does not decipher with this build's pass phrase");
    output.resize(body + tail);
    return output;
}

std::string ToBase64(const Bytes& bytes) {
    // Four characters for every three bytes begun, plus the terminating zero that OpenSSL writes:
    // 8 bytes need 13, of which the 12 counted in `length` are returned.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + length};
}

Bytes FromBase64(std::string_view base64) {
    Bytes text(base64.begin(), base64.end());
    // The decoder does not accept white space inside the text, so line breaks have to go first.
    std::erase_if(text, [](unsigned char each) { return each == ' ' || each == '\t' || each == '\r' || each == '\n'; });
    Require(!text.empty(), "the text is empty");

    Bytes bytes(text.size());
    const int length = EVP_DecodeBlock(bytes.data(), text.data(), static_cast<int>(text.size()));
    // The decoder counts each padding character as a zero byte.
    const auto padding = text.end() - std::ranges::find(text, '=');
    // A failed decode gives -1 and is caught by the second test. Twelve characters ending in one
    // '=' decode to 9 bytes, of which 8 are kept. A '=' further forward makes `padding` exceed 2.
    Require(padding <= 2 && length > padding, "the text is not Base64");
    bytes.resize(length - padding);
    return bytes;
}

}  // namespace

// A stored save can be read only with the phrase it was written with.
const std::string_view Helper::hash = SAVE_PASS_PHRASE;

std::string Helper::Encrypt(std::string_view text) {
    return ToBase64(Transform(Bytes(text.begin(), text.end()), Direction::Encipher));
}

std::string Helper::Decrypt(std::string_view base64) {
    const Bytes text = Transform(FromBase64(base64), Direction::Decipher);
    return {text.begin(), text.end()};
}

}  // namespace Tolva::Helpers
