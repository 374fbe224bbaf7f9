#pragma once

#include <string>
#include <string_view>

// Texts here are bytes, and a failure is an `Error` that quotes none of them.
namespace varnel {

inline constexpr size_t kAesKeyLength = 32;

/// AES-256 with PKCS7 padding, each block on its own: equal texts give equal results.
std::string AesEncrypt(std::string_view key, std::string_view plain);
std::string AesDecrypt(std::string_view key, std::string_view secret);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);
std::string ToHex(std::string_view bytes);

std::string Sha256(std::string_view bytes);
/// Fit for keys and tokens.
std::string RandomBytes(size_t count);

}  // namespace varnel
