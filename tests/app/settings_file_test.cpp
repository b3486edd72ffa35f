/*
 * Writes small TOML texts to a temporary file, reads them back through load_settings, and checks
 * where default_settings_file points when XDG_CONFIG_HOME is set. A successful read is compared
 * with Settings::defaults(), a refused one by its message and error kind. The tests share one path
 * in the fixture, so a test has to call write() before loading unless it wants the file to be
 * absent.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/settings_file.hpp"

namespace fs = std::filesystem;
using app::default_settings_file;
using app::load_settings;
using platform::Settings;

namespace {

struct SettingsFile : ::testing::Test {
    // The process id keeps test programs running at the same time off each other's file. Tests
    // within one process get the same path and rely on TearDown to clear it.
    fs::path file = fs::temp_directory_path() / ("settings_test_" + std::to_string(::getpid()) + ".toml");
    // Removing a file that does not exist is no error for fs::remove, so a test that never wrote
    // one passes here too.
    void TearDown() override { fs::remove(file); }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // loader opens it. Opening truncates, so a second write replaces the first.
    void write(const std::string& text) { std::ofstream(file) << text; }
};

}  // namespace

TEST_F(SettingsFile, ReadsEveryKeyAndKeepsDefaultsForTheRest) {
    write(R"(# the course's settings
soundfont = "/opt/sounds/other.sf2"

[adverts]
app_id = "app-1"
interstitial_unit_id = "inter-1"

[store_links]
guitar = "https://example.org/guitar"
sheet_reading = "https://example.org/sheets"
)");
    const auto read = load_settings(file);
    ASSERT_TRUE(read) << read.error();
    const Settings& s = *read;
    const auto d = Settings::defaults();
    EXPECT_EQ(s.app_id, "app-1");
    EXPECT_EQ(s.banner_unit_id, d.banner_unit_id);
    EXPECT_EQ(s.interstitial_unit_id, "inter-1");
    // Links are asked for by number: guitar answers to 1 and sheet_reading to 5, while 3 is not in
    // the file and keeps its default.
    EXPECT_EQ(s.store_link(1), "https://example.org/guitar");
    EXPECT_EQ(s.store_link(3), d.store_link(3));
    EXPECT_EQ(s.store_link(5), "https://example.org/sheets");
    // The defaults fill 1 to 5; a number past them gives an empty text.
    EXPECT_EQ(s.store_link(6), "");
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(d.store_link(k).empty());
    EXPECT_EQ(s.soundfont, "/opt/sounds/other.sf2");
    EXPECT_EQ(d.soundfont, "");  // none named: the program picks one
}

TEST_F(SettingsFile, RefusesBadFilesNamingTheKeyAndLine) {
    struct Case {
        std::string text;
        std::string message;  // part of the error
    };
    const std::vector<Case> cases = {
        {"[adverts]\napp_id = \"x\"\nbanner_id = \"y\"\n", ":3: unknown key \"adverts.banner_id\""},
        {"colour = \"red\"\n", ":1: unknown key \"colour\""},
        {"[adverts]\n\napp_id = 5\n", ":3: \"adverts.app_id\" must be a text"},
        {"[store_links]\npiano = [\"a\"]\n", ":2: \"store_links.piano\" must be a text"},
        {"adverts = \"x\"\n", ":1: \"adverts\" must be a table"},
        {"soundfont = 3\n", ":1: \"soundfont\" must be a text"},
        {"[adverts]\napp_id = \"unclosed\n", ":2: not TOML"},
        {"[adverts\n", ":1: not TOML"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        write(c.text);
        const auto read = load_settings(file);
        ASSERT_FALSE(read) << "accepted";
        // The path and the message are searched as one string, so the line number must follow the
        // file name directly.
        EXPECT_NE(read.error().find(file.string() + c.message), std::string::npos) << read.error();
        EXPECT_EQ(read.error_kind(), platform::ErrorKind::refused);
    }
}

TEST_F(SettingsFile, AMissingFileIsRefused) {
    const auto read = load_settings(file);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), file.string() + ": no such file");
    EXPECT_EQ(read.error_kind(), platform::ErrorKind::not_found);
}

TEST(DefaultSettingsFile, FollowsXdgConfigHome) {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Copied because the setenv below may invalidate the pointer getenv returned.
    const std::string saved = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", "/tmp/config-here", 1);
    // A non-fatal check, so the variable is restored even when the path is wrong.
    EXPECT_EQ(default_settings_file(), fs::path("/tmp/config-here/piano-course/settings.toml"));
    // Unset and empty are different states, hence the test on the pointer and not on the saved
    // text.
    if (old) ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
}
