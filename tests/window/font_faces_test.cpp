// The window's faces come from fontconfig by family, with Debian's files as the last
// fallback, and a face found nowhere is refused by its name.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/font_faces.hpp"
#include "app/tree_painter.hpp"

namespace fs = std::filesystem;

namespace {

// A fontconfig set-up of the test's own: only the faces of one folder, no cache.
struct OwnFontconfig : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("font_faces_test_" + std::to_string(::getpid()));
    std::string saved;
    bool had = false;
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir / "fonts");
        if (const char* old = std::getenv("FONTCONFIG_FILE")) had = true, saved = old;
    }
    void TearDown() override {
        if (had) ::setenv("FONTCONFIG_FILE", saved.c_str(), 1);
        else ::unsetenv("FONTCONFIG_FILE");
        fs::remove_all(dir);
    }
    // Fontconfig sees only what lies in the folder.
    void use_folder() {
        const fs::path config = dir / "fonts.conf";
        std::ofstream(config) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig><dir>"
                              << (dir / "fonts").string() << "</dir><cachedir>" << (dir / "cache").string()
                              << "</cachedir></fontconfig>\n";
        ::setenv("FONTCONFIG_FILE", config.c_str(), 1);
    }
};

}  // namespace

TEST_F(OwnFontconfig, TheTextFaceIsFontconfigsFileOfItsFamily) {
    // The family's file where fontconfig finds it, under a name no path in the code knows.
    const std::string system_file = app::font_file(app::text_face);
    fs::copy_file(system_file, dir / "fonts/face-of-the-test.ttf");
    use_folder();
    EXPECT_EQ(app::font_file(app::text_face), (dir / "fonts/face-of-the-test.ttf").string());
    EXPECT_EQ(app::TreePainter::default_font_path(), (dir / "fonts/face-of-the-test.ttf").string());
}

TEST_F(OwnFontconfig, WithoutTheFamilyTheFallbackServesAndWithoutThatTheFaceIsRefusedByName) {
    use_folder();  // no face at all
    const app::FontFace there{"DejaVu Sans", app::text_face.fallback_file};
    ASSERT_TRUE(fs::exists(there.fallback_file)) << "fonts-dejavu-core is not installed";
    EXPECT_EQ(app::font_file(there), there.fallback_file);
    const std::string missing = (dir / "no-such-face.ttf").string();
    const app::FontFace nowhere{"No Such Family", missing.c_str()};
    try {
        app::font_file(nowhere);
        ADD_FAILURE() << "a face that is nowhere was found";
    } catch (const app::MissingFont& e) {
        EXPECT_EQ(std::string(e.what()), "cannot find the font \"No Such Family\": fontconfig knows no face of it and " +
                                             missing + " is not there");
    }
}
