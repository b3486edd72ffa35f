// Broken package files through the whole road: a content slot on a section page opens
// one, the loader refuses it with one diagnostics line, the slot closes and re-opens
// empty, the course ticks on, and a good package opens afterwards.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <tuple>

#include "package_samples.hpp"
#include "platform/context.hpp"
#include "platform/debug_trace.hpp"
#include "platform/object_path.hpp"
#include "platform/package_loader.hpp"
#include "platform/random.hpp"
#include "platform/sound_mixer.hpp"
#include "platform/stage.hpp"
#include "shell/content_slot.hpp"

namespace fs = std::filesystem;

namespace {

enum class Damage { empty, truncated, flipped, directory, unreadable, enormous, too_deep };

const char* damage_name(Damage d) {
    switch (d) {
        case Damage::empty: return "empty";
        case Damage::truncated: return "truncated";
        case Damage::flipped: return "flipped";
        case Damage::directory: return "directory";
        case Damage::unreadable: return "unreadable";
        case Damage::enormous: return "enormous";
        case Damage::too_deep: return "too_deep";
    }
    return "?";
}
void PrintTo(Damage d, std::ostream* out) { *out << damage_name(d); }

// A section root that only rests on the frames its slots send it to.
class SectionStandIn : public platform::Clip {
public:
    // All 20 frames stop, so when a test finds the section on frame 10, 15 or 16 it was sent there
    // and did not play on to it.
    SectionStandIn() : Clip("SectionStandIn", 20) {
        for (int f = 1; f <= 20; ++f) script(f, [this] { stop(); });
    }
};

class CourseWithOneSlot : public ::testing::Test {
protected:
    CourseWithOneSlot() {
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The name of a parameterised test holds a slash, as in "Test/lesson_empty", which would
        // otherwise make a nested directory. The process id keeps test processes that run side by
        // side apart.
        for (char& c : test)
            if (c == '/') c = '_';
        dir_ = fs::temp_directory_path() / ("package_faults_" + std::to_string(::getpid()) + "_" + test);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        library_ = std::make_unique<platform::PackageLibrary>(dir_, stress::course_classes(), diagnostics_);
        context_.packages = library_.get();
        section_->set_box({0, 50, 1280, 750});
        stage_.add_child(section_);
        section_->start();
    }
    ~CourseWithOneSlot() override {
        std::error_code ec;
        // The unreadable case takes all permissions from its file, and a test that stops early
        // leaves it so. They are given back before the tree is removed.
        for (const auto& entry : fs::recursive_directory_iterator(dir_, ec))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        // The library goes before the directory it was set up to read from.
        library_.reset();
        fs::remove_all(dir_, ec);
    }
    fs::path file_of(const std::string& path) const { return dir_ / (path + ".json"); }
    void write(const std::string& path, const std::string& text) {
        fs::create_directories(file_of(path).parent_path());
        std::ofstream(file_of(path), std::ios::binary | std::ios::trunc) << text;
    }

    shell::ContentSlot& add_slot(const std::string& package_path) {
        // Both slots a test adds are called CLIPPRUEBA, so the old one leaves the section first
        // and the click paths name just one object.
        if (slot_) section_->remove_child(slot_.get());
        shell::SlotParameters p;
        p.class_name = "CLIPPRUEBA";
        p.package_path = package_path;
        p.first_close_frame = 15;
        p.second_close_frame = 16;
        p.open_box = {20, 190, 250, 40};
        p.open_label = "Abrir";
        slot_ = platform::make_started<shell::ContentSlot>(context_, p);
        section_->add_child(slot_);
        return *slot_;
    }
    // A failed ASSERT here returns from this helper only, not from the test that called it.
    // Finished loads are installed after the click, as they are after each tick.
    void click(const std::string& path) {
        const auto match = platform::find_by_path(stage_, path);
        ASSERT_TRUE(match) << path << ": " << match.error();
        stage_.click(*match.value());
        library_->install_finished();
    }
    void tick(int n) {
        for (int i = 0; i < n; ++i) {
            stage_.tick();
            library_->install_finished();
        }
    }
    // Splits on line feeds only, so a message with a raw line feed in it would count as two lines
    // and fail the checks for one.
    std::vector<std::string> diagnostic_lines() const {
        std::vector<std::string> lines;
        std::istringstream in(diagnostics_.str());
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }

    fs::path dir_;
    platform::Stage stage_;
    platform::RecordingMixer mixer_;
    platform::ListTrace trace_;
    platform::SeededRandom random_{3};
    // Declared before the library that is handed it, so it is built earlier and destroyed later.
    std::ostringstream diagnostics_;
    std::unique_ptr<platform::PackageLibrary> library_;
    platform::Context context_{stage_, stress::course_classes(), mixer_, trace_, random_};
    std::shared_ptr<SectionStandIn> section_ = std::make_shared<SectionStandIn>();
    std::shared_ptr<shell::ContentSlot> slot_;
};

class BrokenPackageFile : public CourseWithOneSlot,
                          public ::testing::WithParamInterface<std::tuple<stress::PackageKind, Damage>> {};

// The first seeded flip of one bit that the reader refuses.
std::string refused_flip(const std::string& text, const std::string& path) {
    // The fixed seed makes the same damage on each run. The text must not be empty, because its
    // size is the divisor when a position is drawn.
    std::mt19937 draw(99);
    for (;;) {
        // Each try starts from the intact text, so the result differs by exactly one bit. Flipping
        // bit 1 of '{' (0x7B) gives 'y' (0x79), which breaks the JSON, but the same flip turns '1'
        // into '3', which the reader may accept, and then another is drawn.
        std::string damaged = text;
        const std::size_t at = draw() % damaged.size();
        damaged[at] = static_cast<char>(damaged[at] ^ (1u << (draw() % 8)));
        if (!platform::parse_package_text(damaged, path, stress::course_classes())) return damaged;
    }
}

TEST_P(BrokenPackageFile, LeavesTheSlotEmptyWithOneLineAndTheCourseGoesOn) {
    const auto& [kind, damage] = GetParam();
    const auto sample = stress::sample_of(kind);
    if (!sample) GTEST_SKIP() << "the course has no " << kind.name << " package file yet";
    const fs::path file = file_of(sample->path);
    // The enormous case opens the file directly and not through write, so the parent directory has
    // to exist already.
    fs::create_directories(file.parent_path());

    // The damage, and the reason the loader must give for it.
    std::string reason;
    switch (damage) {
        case Damage::empty:
            write(sample->path, "");
            reason = platform::parse_package_text("", sample->path, stress::course_classes()).error();
            break;
        case Damage::truncated: {
            const std::string half = sample->text.substr(0, sample->text.size() / 2);
            write(sample->path, half);
            reason = platform::parse_package_text(half, sample->path, stress::course_classes()).error();
            break;
        }
        case Damage::flipped: {
            const std::string damaged = refused_flip(sample->text, sample->path);
            write(sample->path, damaged);
            reason = platform::parse_package_text(damaged, sample->path, stress::course_classes()).error();
            break;
        }
        case Damage::directory:
            fs::create_directories(file);
            reason = "is a directory";
            break;
        case Damage::unreadable:
            write(sample->path, sample->text);
            fs::permissions(file, fs::perms::none);
            // Permission bits do not hold root back, so ask whether the file can still be read
            // before expecting a refusal.
            if (::access(file.c_str(), R_OK) == 0)
                GTEST_SKIP() << "this user reads files whatever their permissions (root)";
            reason = "cannot be read";
            break;
        case Damage::enormous: {
            // 64 MiB and one byte, sparse: the loader must refuse it by its size.
            const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ASSERT_GE(fd, 0);
            // 64 << 20 is 67,108,864, so the file gets 67,108,865 bytes of length without their
            // being written.
            ASSERT_EQ(::ftruncate(fd, (off_t{64} << 20) + 1), 0);
            ::close(fd);
            reason = "too large";
            break;
        }
        case Damage::too_deep:
            // The brackets are never closed either, so this reason appears only if the depth is
            // refused before the end of the text is reached.
            write(sample->path, std::string(100000, '['));
            reason = "nested deeper than";
            break;
    }
    // An empty reason is found in any line, so the comparison below would pass without proving
    // anything. It would come up if the parser accepted the damaged text.
    ASSERT_NE(reason, "");
    // The line shows control characters escaped: compare up to the first one.
    reason.erase(std::find_if(reason.begin(), reason.end(),
                              [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }),
                 reason.end());

    shell::ContentSlot& slot = add_slot(sample->path);
    click("CLIPPRUEBA/btn_funk_jalar");
    EXPECT_EQ(slot.current_frame(), shell::ContentSlot::shown_frame);
    EXPECT_EQ(section_->current_frame(), 10);
    // The slot and the section have already moved at the click, whatever becomes of the file. The
    // loader is looked at only once the load is over.
    library_->settle();
    ASSERT_NE(slot.loader(), nullptr);
    EXPECT_EQ(slot.loader()->root(), nullptr);
    EXPECT_FALSE(slot.loader()->loading());
    EXPECT_TRUE(slot.loader()->children().empty());
    // The refusal belongs on the diagnostics stream alone; the course's own debug trace stays
    // empty.
    EXPECT_TRUE(trace_.lines.empty());
    const auto lines = diagnostic_lines();
    ASSERT_EQ(lines.size(), 1u) << diagnostics_.str();
    EXPECT_NE(lines[0].find(file.string()), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(reason), std::string::npos) << lines[0] << "\nexpected: " << reason;

    // The course goes on: close, re-open (still empty), close again.
    tick(24);
    click("CLIPPRUEBA/btn_remove_child");
    EXPECT_EQ(slot.current_frame(), shell::ContentSlot::hidden_frame);
    // The first close sends the section to first_close_frame, 15, and the second close below to
    // second_close_frame, 16.
    EXPECT_EQ(section_->current_frame(), 15);
    click("CLIPPRUEBA/btn_readd_child");
    EXPECT_EQ(slot.current_frame(), shell::ContentSlot::shown_again_frame);
    EXPECT_EQ(slot.loader()->root(), nullptr);
    tick(24);
    click("CLIPPRUEBA/btn_remove_child");
    EXPECT_EQ(section_->current_frame(), 16);
    // Still the line from the first opening: ticking, closing and re-opening reported nothing
    // more.
    EXPECT_EQ(diagnostic_lines().size(), 1u);

    // The good file in its place opens in a fresh slot.
    std::error_code ec;
    fs::permissions(file, fs::perms::owner_all, fs::perm_options::add, ec);
    // In the directory case a directory stands at this path, and write could not open a file over
    // it.
    fs::remove_all(file);
    write(sample->path, sample->text);
    // Same path and same library as before, so this also shows that an earlier refusal does not
    // keep a repaired file from opening.
    shell::ContentSlot& fresh = add_slot(sample->path);
    EXPECT_TRUE(trace_.lines.empty());
    click("CLIPPRUEBA/btn_funk_jalar");
    library_->settle();
    ASSERT_NE(fresh.loader()->root(), nullptr) << diagnostics_.str();
    EXPECT_EQ(fresh.loader()->root()->class_name(), sample->root_class);
    // The stream is shared by the whole test, so one line means that the good load added none.
    EXPECT_EQ(diagnostic_lines().size(), 1u) << diagnostics_.str();
    tick(24);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, BrokenPackageFile,
    ::testing::Combine(::testing::ValuesIn(stress::package_kinds()),
                       ::testing::Values(Damage::empty, Damage::truncated, Damage::flipped, Damage::directory,
                                         Damage::unreadable, Damage::enormous, Damage::too_deep)),
    [](const auto& info) {
        // Gives names such as "lesson_empty", one for each pairing of a package kind with a kind
        // of damage.
        return std::string(std::get<0>(info.param).name) + "_" + damage_name(std::get<1>(info.param));
    });

// A reason that holds a line break (here from the class a file names) is still one line.
TEST_F(CourseWithOneSlot, AReasonWithALineBreakIsStillOneLine) {
    // The doubled backslashes put JSON escapes in the file, not raw control characters, which JSON
    // forbids inside strings. The text therefore parses, and the line break, carriage return and
    // NUL appear only in the decoded class name, which the refusal then has to show.
    write("rota", "{\"class\": \"Main\\nRoot\\r\\u0000x\", \"data\": {}}");
    add_slot("rota");
    click("CLIPPRUEBA/btn_funk_jalar");
    library_->settle();
    EXPECT_EQ(slot_->loader()->root(), nullptr);
    const auto lines = diagnostic_lines();
    ASSERT_EQ(lines.size(), 1u) << diagnostics_.str();
    EXPECT_NE(lines[0].find(file_of("rota").string()), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("unknown root class"), std::string::npos) << lines[0];
    // Counting lines catches a line feed but not these two, so they are searched for in the whole
    // stream.
    EXPECT_EQ(diagnostics_.str().find('\r'), std::string::npos);
    EXPECT_EQ(diagnostics_.str().find('\0'), std::string::npos);
    EXPECT_TRUE(trace_.lines.empty());
}

}  // namespace
