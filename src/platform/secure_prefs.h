#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace varnel {

/// What is kept between runs, in the data folder, with both names and values encrypted. The key is
/// the setting `store.key`, or else a random one that is made on first use and kept beside them.
class SecurePrefs {
public:
    /// To and from Base64. What does not decrypt under the key is an error.
    static std::string Encrypt(const std::string& toEncrypt);
    static std::string Decrypt(const std::string& toDecrypt);

    static void SetString(const std::string& Key, const std::string& Value);
    static void SetInt(const std::string& Key, int Value) { SetString(Key, ToText(Value)); }
    static void SetFloat(const std::string& Key, float Value) { SetString(Key, ToText(Value)); }
    static void SetBool(const std::string& Key, bool Value) { SetString(Key, ToText(Value)); }

    /// A missing entry gives the empty text, zero or false; a damaged one is an error.
    static std::string GetString(const std::string& Key);
    static int GetInt(const std::string& Key) { return Get<int>(Key); }
    static float GetFloat(const std::string& Key) { return Get<float>(Key); }
    static bool GetBool(const std::string& Key) { return Get<bool>(Key); }

    static bool HasKey(const std::string& Key);
    static void DeleteKey(const std::string& Key);
    static void DeleteAll();
    /// Nothing is left for it to do, since every change is written at once.
    static void Save() {}

    static std::string UTF8ByteArrayToString(const std::vector<uint8_t>& bytes) {
        return {bytes.begin(), bytes.end()};
    }
    static std::vector<uint8_t> StringToUTF8ByteArray(const std::string& text) {
        return {text.begin(), text.end()};
    }

    /// How values are written, and read back. A text of another kind is an error.
    static std::string ToText(const std::string& value) { return value; }
    static std::string ToText(int value);
    static std::string ToText(float value);
    static std::string ToText(bool value) { return value ? "True" : "False"; }
    static void FromText(const std::string& text, std::string& value) { value = text; }
    static void FromText(const std::string& text, int& value);
    static void FromText(const std::string& text, float& value);
    static void FromText(const std::string& text, bool& value);

private:
    template <class T>
    static T Get(const std::string& key) {
        T value{};
        if (const std::string text = GetString(key); !text.empty()) FromText(text, value);
        return value;
    }
};

/// The platform's view of the store, in which a missing entry differs from an empty one.
class LocalStorage {
public:
    std::optional<std::string> GetStoredData(const std::string& key) const {
        if (!SecurePrefs::HasKey(key)) return std::nullopt;
        return SecurePrefs::GetString(key);
    }
    void SetStoredData(const std::string& key, const std::string& data) const {
        SecurePrefs::SetString(key, data);
    }
    void RemoveStoredData(const std::string& key) const { SecurePrefs::DeleteKey(key); }
};

}  // namespace varnel
