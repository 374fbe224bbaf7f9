/*
 * Keeps text in a preference file with names and values encrypted. Writing encrypts both, and a
 * lookup encrypts the name again and searches for the result, so `Encrypt` has to give the same
 * output for the same name and key. Each operation opens the store and fetches the key anew, with
 * nothing cached between calls.
 */
#include "platform/secure_prefs.h"

#include <charconv>

#include "platform/current_settings.h"
#include "runtime/core/files.h"
#include "runtime/io/cipher.h"
#include "runtime/io/preference_file.h"

namespace varnel {
namespace {

PreferenceFile Store() {
    return PreferenceFile(CurrentSettings::Get().dataFolder / "preferences.txt");
}

std::string CipherKey() {
    const Settings& settings = CurrentSettings::Get();
    // A key from the settings wins, and `store.key` is then neither made nor read.
    if (!settings.storeKey.empty()) return settings.storeKey;
    const std::filesystem::path file = settings.dataFolder / "store.key";
    // Base64 makes 4 characters of 3 bytes, so this gives exactly `kAesKeyLength` characters: 24
    // bytes would give 32. The text itself is the key and is not decoded.
    if (!exists(file)) WritePrivateFile(file, ToBase64(RandomBytes(kAesKeyLength * 3 / 4)));
    std::string key = ReadFile(file);
    if (key.size() != kAesKeyLength) {
        // The file is not replaced here, since entries written under another key could no longer
        // be found or read.
        throw Error("{}: this is not a key; delete it to have a new one made", file.string());
    }
    return key;
}

template <class Number>
void ReadNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Parsing stops at the first character that does not fit, so "12abc" yields 12 but ends short
    // of `end` and is refused. A number too large for the type sets `ec`.
    if (result.ec != std::errc() || result.ptr != end) {
        throw Error("A stored value is not a number of the kind asked for");
    }
}

}  // namespace

std::string SecurePrefs::Encrypt(const std::string& toEncrypt) {
    return ToBase64(AesEncrypt(CipherKey(), toEncrypt));
}

std::string SecurePrefs::Decrypt(const std::string& toDecrypt) {
    return AesDecrypt(CipherKey(), FromBase64(toDecrypt));
}

void SecurePrefs::SetString(const std::string& Key, const std::string& Value) {
    Store().Set(Encrypt(Key), Encrypt(Value));
}

std::string SecurePrefs::GetString(const std::string& Key) {
    const std::string stored = Store().Get(Encrypt(Key)).value_or("");
    return stored.empty() ? "" : Decrypt(stored);
}

bool SecurePrefs::HasKey(const std::string& Key) {
    return Store().Get(Encrypt(Key)).has_value();
}

void SecurePrefs::DeleteKey(const std::string& Key) {
    Store().Remove(Encrypt(Key));
}

void SecurePrefs::DeleteAll() {
    Store().Clear();
}

std::string SecurePrefs::ToText(int value) {
    return std::to_string(value);
}

std::string SecurePrefs::ToText(float value) {
    // This writes the shortest text that reads back as the same float, such as "0.1".
    return fmt::format("{}", value);
}

void SecurePrefs::FromText(const std::string& text, int& value) {
    ReadNumber(text, value);
}

void SecurePrefs::FromText(const std::string& text, float& value) {
    ReadNumber(text, value);
}

void SecurePrefs::FromText(const std::string& text, bool& value) {
    value = text == ToText(true);
    // Comparing with the text written back catches everything else: "true" is read as false, which
    // would be written "False", and so is an error.
    if (text != ToText(value)) throw Error("A stored value is neither True nor False");
}

}  // namespace varnel
