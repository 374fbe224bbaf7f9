/*
 * Exercises the encrypted preference store through real files in a temporary folder. The fixture
 * points the settings at that folder and opens the same preferences.txt that SecurePrefs writes,
 * so a test can plant damaged text beneath the store and read it back through the public calls.
 * Records kept as XML, a writer killed midway and faulty settings files are covered too.
 */
#include "platform/secure_prefs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/secure_data_manager.h"
#include "runtime/io/preference_file.h"
#include "support/scene_test.h"
#include "walkthrough/temporary_folder.h"

namespace varnel {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// The default step of 3 lets a test tell an untouched record from a saved one, which holds 9.
struct Progress {
    static constexpr const char* kName = "Progress";
    // The order of the visits is the order of the elements in the XML that ARecordIsKeptAsXml
    // expects.
    void Fields(auto visit) {
        visit("note", note);
        visit("step", step);
    }

    std::string note;
    int step = 3;
};

struct Other {
    static constexpr const char* kName = "Other";
    void Fields(auto) {}
};

class Store : public Test {
protected:
    // Must stay first: both members below take their paths from it as they are built.
    TemporaryFolder folder;
    CurrentSettings settings{{.dataFolder = folder.path()}};
    PreferenceFile file{folder.path() / "preferences.txt"};
};

TEST_F(Store, ValuesOfEveryKindComeBack) {
    const LocalStorage storage;
    EXPECT_EQ(storage.GetStoredData("token"), std::nullopt);
    EXPECT_EQ(SecurePrefs::GetInt("missing"), 0);
    // The empty string must come back as itself, since nullopt means that nothing is stored.
    for (const std::string& text :
         {std::string(), std::string("two\nlinés"), std::string(16, 'x'), std::string(500, 'y')}) {
        storage.SetStoredData("token", text);
        EXPECT_EQ(storage.GetStoredData("token"), text);
    }
    SecurePrefs::SetInt("int", -12);
    SecurePrefs::SetFloat("float", 0.1F);
    SecurePrefs::SetBool("bool", true);
    storage.RemoveStoredData("token");
    EXPECT_EQ(storage.GetStoredData("token"), std::nullopt);
    EXPECT_EQ(SecurePrefs::GetInt("int"), -12);
    EXPECT_EQ(SecurePrefs::GetFloat("float"), 0.1F);
    EXPECT_TRUE(SecurePrefs::GetBool("bool"));
    EXPECT_EQ(SecurePrefs::GetString("bool"), "True");
    // A missing key gives 0, but a value of another kind throws.
    EXPECT_THROW(SecurePrefs::GetInt("float"), Error);
    EXPECT_THROW(SecurePrefs::GetBool("int"), Error);
    SecurePrefs::DeleteAll();
    EXPECT_FALSE(SecurePrefs::HasKey("int"));
}

TEST_F(Store, ADamagedEntryIsAnErrorButCanBeRemoved) {
    settings.storeKey = std::string(32, 'k');
    for (const char* damaged : {"not base64", "AAA", "====", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        // Names are stored encrypted as well, so the damaged text is found only under the
        // encrypted name.
        file.Set(SecurePrefs::Encrypt("token"), damaged);
        EXPECT_THROW(LocalStorage().GetStoredData("token"), Error) << damaged;
        SecurePrefs::DeleteKey("token");
        EXPECT_FALSE(SecurePrefs::HasKey("token"));
    }
}

TEST_F(Store, EachDataFolderGetsAKeyOfItsOwnThatOnlyItsOwnerReads) {
    SecurePrefs::SetString("token", "x");
    for (const char* name : {"store.key", "preferences.txt"}) {
        EXPECT_EQ(fs::status(folder.path() / name).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);
    }
    const std::string here = SecurePrefs::Encrypt("token");
    settings.dataFolder = folder.path() / "other";
    EXPECT_NE(SecurePrefs::Encrypt("token"), here);
}

TEST_F(Store, AWriterThatIsKilledLeavesTheOldStoreOrTheNew) {
    // The lengths differ as well as the letters, so a truncated or mixed value equals neither.
    const std::string before(200'000, 'a');
    const std::string after(300'000, 'b');
    file.Set("name", before);
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // NOLINTNEXTLINE(bugprone-infinite-loop): the child writes until it is killed.
        for (bool flip = true; writer == 0; flip = !flip) file.Set("name", flip ? after : before);
        // The delay grows from 0 to 9,500 microseconds, so the kill lands at different points of
        // the writing.
        usleep(500 * round);
        kill(writer, SIGKILL);
        // The child must be gone before the file is read, or it might still be writing.
        waitpid(writer, nullptr, 0);
        const auto left = file.Get("name");
        ASSERT_TRUE(left == before || left == after);
    }
}

TEST_F(Store, ARecordIsKeptAsXml) {
    const SecureDataManager<Progress> manager("progress");
    manager.Save({"<a & b>", 9});
    // Saving leaves this manager's own copy at its default; the one built below reads the 9 from
    // the store.
    EXPECT_EQ(manager.Get().step, 3);
    EXPECT_THAT(SecurePrefs::GetString("progress"),
                EndsWith("<Progress><note>&lt;a &amp; b&gt;</note><step>9</step></Progress>"));
    EXPECT_THAT(SecureDataManager<Progress>("progress").Get(), FieldsAre("<a & b>", 9));
    // The stored root element is Progress, so reading it as Other throws in the constructor.
    EXPECT_THROW(SecureDataManager<Other>{"progress"}, Error);
}

TEST_F(Store, FaultySettingsAreRefusedWithTheirPlaceAndWithoutTheKey) {
    // Each text has its fault on its second line, hence the "site.yaml:2" expected below.
    for (const char* text : {"store:\n  key: too-short", "platform:\n  baseUrl: example.com",
                             "platform:\n  loginType: device", "platform:\n  requiresPin: true"}) {
        const std::string error = ErrorOf([&] { Settings::Load(folder.Write("site.yaml", text)); });
        EXPECT_THAT(error, AllOf(HasSubstr("site.yaml:2"), Not(HasSubstr("too-short")))) << text;
    }
}

}  // namespace
}  // namespace varnel
