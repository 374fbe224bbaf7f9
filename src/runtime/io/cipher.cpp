/*
 * Wraps OpenSSL's ciphers, Base64, hash and random source in functions that take and return
 * strings used as byte buffers. Encryption and decryption share one routine, told apart by a flag.
 * Results are written into a string sized beforehand, which is then cut to the length that OpenSSL
 * reports where that can differ.
 */
#include "runtime/io/cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>

#include "runtime/core/error.h"

namespace varnel {
namespace {

constexpr size_t kBlock = 16;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string Aes(std::string_view key, std::string_view input, bool encrypt) {
    // OpenSSL gets only a pointer to the key and reads 32 bytes from it, so a shorter key must not
    // get past this line.
    if (key.size() != kAesKeyLength) throw Error("A key has {} bytes", kAesKeyLength);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one more block is enough: 16 bytes of input become 32.
    std::string output(input.size() + kBlock, '\0');
    int whole = 0;
    int last = 0;
    if (!EVP_CipherInit_ex(cipher.get(), EVP_aes_256_ecb(), nullptr, In(key), nullptr, encrypt) ||
        !EVP_CipherUpdate(cipher.get(), Out(output), &whole, In(input),
                          static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), Out(output) + whole, &last)) {
        // Left in the queue, it would be taken for a failure of the next TLS connection.
        ERR_clear_error();
        // Decryption ends here when the input is not a whole number of blocks or its padding does
        // not fit.
        throw Error("The text cannot be {} with this key", encrypt ? "encrypted" : "decrypted");
    }
    output.resize(whole + last);
    return output;
}

}  // namespace

std::string AesEncrypt(std::string_view key, std::string_view plain) {
    return Aes(key, plain, true);
}

std::string AesDecrypt(std::string_view key, std::string_view secret) {
    return Aes(key, secret, false);
}

std::string ToBase64(std::string_view bytes) {
    // The extra byte is for the zero that EVP_EncodeBlock writes at the end: 4 bytes need 8
    // characters, so 9 are reserved.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int count = EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts padding as zero bytes: "QQ==" gives 3, of which 1 is real.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (count >= padding) bytes.resize(count - padding);
    // Encoding the result again catches a failed decode, blanks around the text and stray bits:
    // "QR==" decodes to the same byte as "QQ==", but does not come back as itself.
    if (ToBase64(bytes) != text) throw Error("The text is not Base64");
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(In(bytes), bytes.size(), Out(digest));
    return digest;
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Out(bytes), static_cast<int>(count)) != 1) {
        throw Error("The system gives no random numbers");
    }
    return bytes;
}

}  // namespace varnel
