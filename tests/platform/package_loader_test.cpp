/*
 * Tests loading packages from JSON files: a package's data is parsed on a worker thread, and its
 * root clip is made and installed on the main thread, outside events. The fixture gives each test
 * a folder of its own, two registered root classes and a mixer that records stops. Tests call
 * load, then either settle, which waits for the worker and installs what is ready, or release_next
 * on held loads, and look at the loader's root, the diagnostics and the mixer.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>

#include "platform/class_registry.hpp"
#include "platform/context.hpp"
#include "platform/debug_trace.hpp"
#include "platform/package_loader.hpp"
#include "platform/random.hpp"
#include "platform/sound_mixer.hpp"
#include "platform/stage.hpp"

namespace fs = std::filesystem;
using namespace platform;

namespace {

// A tiny package root for these tests: {"frames": N} with N from 1 to 100.
struct TestData : PackageData {
    int frames = 1;
};

// Written by the parse and create functions, the parse fields on the worker thread. There is no
// lock, so tests read them only after settle has let the load finish.
struct Threads {
    std::thread::id parsed_on, created_on;
    std::string parsed_path;  // the package path the last parse was given
};

// A root with no behaviour of its own; its frame count shows which package was installed, 3 for
// "good" and 7 for "sub/other".
class TestRoot : public Clip {
public:
    explicit TestRoot(int frames) : Clip("TestRoot", frames) {}
};

// Records which owner each stop was for.
struct OwnerMixer : SoundMixer {
    // Plays no sound; it only notes the owner, so tests can compare stops with a root's serial.
    void play(const Sound&, SoundOwner owner) override { played.push_back(owner); }
    void stop_owned_by(SoundOwner owner) override { stopped.push_back(owner); }
    void stop_all() override { ++stop_alls; }
    std::vector<SoundOwner> played, stopped;
    int stop_alls = 0;
};

// Members would be destroyed in reverse order, but TearDown drops the library first, while the
// folder, the registry and the records its worker may use still exist.
struct Loader : ::testing::Test {
    fs::path dir;
    Stage stage;
    ClassRegistry classes;
    OwnerMixer mixer;
    ListTrace trace;
    SeededRandom random{1};
    std::ostringstream diagnostics;
    Threads threads;
    std::unique_ptr<PackageLibrary> library;
    std::unique_ptr<Context> context;

    void SetUp() override {
        // The process id and the test name keep runs side by side out of each other's folders.
        dir = fs::temp_directory_path() /
              ("loader_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left files here.
        fs::remove_all(dir);
        fs::create_directories(dir / "sub");
        // Registration has to come before the first load, which freezes the registry, so it is
        // done here and not in a test.
        classes.add_package("TestRoot", PackageClass{
            [this](const nlohmann::json& data, std::string_view package_path) -> std::shared_ptr<const PackageData> {
                threads.parsed_on = std::this_thread::get_id();
                threads.parsed_path = package_path;
                auto d = std::make_shared<TestData>();
                // A wrong type is refused before get<int>, so "3" in quotes gives this message and
                // not the JSON library's own.
                if (!data.is_object() || !data.contains("frames") || !data["frames"].is_number_integer())
                    throw PackageFormatError("\"frames\" must be a whole number");
                d->frames = data["frames"].get<int>();
                if (d->frames < 1 || d->frames > 100) throw PackageFormatError("\"frames\" must be 1 to 100");
                return d;
            },
            [this](Context&, std::shared_ptr<const PackageData> data) -> std::shared_ptr<Clip> {
                threads.created_on = std::this_thread::get_id();
                // A root may be made only while the stage is not in an event; this checks it
                // whenever this class makes one.
                EXPECT_FALSE(stage.in_event());
                return std::make_shared<TestRoot>(static_cast<const TestData&>(*data).frames);
            }});
        classes.add_package("Throwing", PackageClass{
            [](const nlohmann::json& data, std::string_view) -> std::shared_ptr<const PackageData> {
                auto d = std::make_shared<TestData>();
                // Without the key, at throws the JSON library's own exception, not a
                // PackageFormatError; with it the parse succeeds and the create function below
                // returns null. One class thus serves two failures.
                d->frames = data.at("missing").get<int>();
                return d;
            },
            [](Context&, std::shared_ptr<const PackageData>) -> std::shared_ptr<Clip> { return nullptr; }});
        library = std::make_unique<PackageLibrary>(dir, classes, diagnostics);
        context = std::make_unique<Context>(Context{stage, classes, mixer, trace, random});
        context->packages = library.get();
        write("good", R"({"class": "TestRoot", "data": {"frames": 3}, "note": "a test package"})");
        write("sub/other", R"({"class": "TestRoot", "data": {"frames": 7}})");
    }
    void TearDown() override {
        library.reset();
        fs::remove_all(dir);
    }
    void write(const std::string& path, const std::string& text) {
        // The path is a package path without ".json"; a subfolder must already exist, as the
        // stream creates none.
        std::ofstream(dir / (path + ".json"), std::ios::binary) << text;
    }
    std::shared_ptr<PackageLoader> make_loader() {
        auto loader = make_started<PackageLoader>(*context);
        // The stage now shares ownership, so a loader lives on after the test lets go of it.
        stage.add_child(loader);
        return loader;
    }
    std::vector<std::string> diagnostic_lines() const {
        std::vector<std::string> lines;
        std::istringstream in(diagnostics.str());
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
};

}  // namespace

TEST_F(Loader, InstallsTheRootOnTheMainThreadAfterParsingOnAWorker) {
    auto loader = make_loader();
    EXPECT_EQ(loader->name(), "loader");
    loader->load("good");
    // Nothing is installed until the main thread asks, however fast the worker is.
    EXPECT_TRUE(loader->loading());
    EXPECT_EQ(loader->root(), nullptr);
    EXPECT_EQ(library->settle(), 1u);
    ASSERT_NE(loader->root(), nullptr);
    EXPECT_FALSE(loader->loading());
    EXPECT_EQ(loader->root()->name(), "root");
    EXPECT_EQ(loader->root()->parent(), loader.get());
    EXPECT_EQ(loader->root()->total_frames(), 3);
    EXPECT_TRUE(loader->root()->started());
    EXPECT_EQ(loader->root()->current_frame(), 1);
    EXPECT_EQ(threads.created_on, std::this_thread::get_id());
    EXPECT_NE(threads.parsed_on, std::this_thread::get_id());
    EXPECT_TRUE(diagnostics.str().empty());
}

TEST_F(Loader, TheRootClassIsGivenThePathThePackageWasLoadedBy) {
    for (const char* path : {"good", "sub/other"}) {
        auto loader = make_loader();
        loader->load(path);
        library->settle();
        ASSERT_NE(loader->root(), nullptr) << path;
        EXPECT_EQ(threads.parsed_path, path);
        loader->remove_from_parent();
    }
}

TEST_F(Loader, NeverInstallsInsideAnEvent) {
    auto loader = make_loader();
    auto button = std::make_shared<Button>("b");
    stage.add_child(button);
    // A start value no passing run ends with, so a handler that never ran cannot pass for a count
    // of 0.
    std::size_t inside = 99;
    button->arm("test.install", [&] {
        // Lets the parse finish, so that the 0 below comes from being inside an event and not from
        // a load still under way.
        library->settle();
        inside = library->install_finished();
    });
    loader->load("good");
    stage.click(*button);
    EXPECT_EQ(inside, 0u);
    EXPECT_EQ(loader->root(), nullptr);
    // The finished load was kept, not dropped, and goes in at the first call outside the event.
    EXPECT_EQ(library->install_finished(), 1u);
    EXPECT_NE(loader->root(), nullptr);
}

TEST_F(Loader, HeldLoadsAreReleasedOneAtATime) {
    library->hold(true);
    auto first = make_loader();
    auto second = make_loader();
    first->load("good");
    second->load("sub/other");
    // Held loads count as pending, and settle neither installs them nor waits for their release.
    EXPECT_EQ(library->settle(), 0u);
    EXPECT_EQ(first->root(), nullptr);
    EXPECT_EQ(second->root(), nullptr);
    EXPECT_EQ(library->pending(), 2u);

    ASSERT_TRUE(library->release_next());
    ASSERT_NE(first->root(), nullptr);
    EXPECT_EQ(second->root(), nullptr);
    ASSERT_TRUE(library->release_next());
    ASSERT_NE(second->root(), nullptr);
    EXPECT_EQ(second->root()->total_frames(), 7);
    EXPECT_FALSE(library->release_next());
}

TEST_F(Loader, UnloadWhilePendingNeverInstalls) {
    for (bool stop : {false, true}) {
        library->hold(true);
        auto loader = make_loader();
        loader->load("good");
        if (stop) loader->unload_and_stop();
        else loader->unload();
        EXPECT_FALSE(loader->loading());
        // True although nothing is installed: the load is still in the queue, and its release only
        // uses it up.
        EXPECT_TRUE(library->release_next());
        EXPECT_EQ(loader->root(), nullptr);
        EXPECT_TRUE(loader->children().empty());
    }
    EXPECT_TRUE(diagnostics.str().empty());
}

TEST_F(Loader, ALoaderDroppedWhilePendingIsForgotten) {
    library->hold(true);
    make_loader()->load("good");
    // The pointer from make_loader was a temporary, so the stage held the last reference and this
    // destroys the loader while its load is pending.
    stage.remove_child(stage.children().back().get());
    EXPECT_TRUE(library->release_next());
    EXPECT_EQ(library->pending(), 0u);
}

TEST_F(Loader, ReplaceWhilePendingInstallsOnlyTheLast) {
    library->hold(true);
    auto loader = make_loader();
    loader->load("good");
    loader->load("sub/other");
    // This releases the load of "good", which the second call has superseded, so it installs
    // nothing and the loader goes on waiting for "sub/other".
    EXPECT_TRUE(library->release_next());
    EXPECT_EQ(loader->root(), nullptr);
    EXPECT_TRUE(loader->loading());
    EXPECT_TRUE(library->release_next());
    ASSERT_NE(loader->root(), nullptr);
    EXPECT_EQ(loader->root()->total_frames(), 7);
    EXPECT_EQ(loader->children().size(), 1u);
}

TEST_F(Loader, UnloadAndStopStopsTheClipsAndTheSoundsOfThePackage) {
    auto loader = make_loader();
    loader->load("good");
    library->settle();
    // An owning reference keeps the root alive after the unload, so its state can still be read.
    std::shared_ptr<Clip> root = std::static_pointer_cast<Clip>(loader->root()->shared_from_this());
    ASSERT_TRUE(root->playing());
    loader->unload_and_stop();
    EXPECT_FALSE(root->playing());
    // Sounds are stopped by owner, and the owner is the serial of the package's root.
    EXPECT_EQ(mixer.stopped, std::vector<SoundOwner>{root->serial()});
    EXPECT_EQ(loader->root(), nullptr);
    EXPECT_EQ(root->parent(), nullptr);
}

TEST_F(Loader, PlainUnloadStopsNothing) {
    auto loader = make_loader();
    loader->load("good");
    library->settle();
    std::shared_ptr<Clip> root = std::static_pointer_cast<Clip>(loader->root()->shared_from_this());
    loader->unload();
    // Only the tie to the loader is cut: the root goes on playing and its sounds are left alone.
    EXPECT_TRUE(root->playing());
    EXPECT_TRUE(mixer.stopped.empty());
    EXPECT_EQ(loader->root(), nullptr);
    EXPECT_TRUE(loader->children().empty());
}

TEST_F(Loader, GoesOffAndOnTheTreeWithoutUnloading) {
    auto loader = make_loader();
    loader->load("good");
    stage.remove_child(loader.get());  // off the tree before the package has arrived
    // The test still holds the loader, so unlike a dropped one it lives on and receives its root
    // off the tree.
    library->settle();
    ASSERT_NE(loader->root(), nullptr);
    auto* root = loader->root();
    EXPECT_FALSE(loader->on_stage());
    stage.add_child(loader);
    EXPECT_EQ(loader->root(), root);
    stage.remove_child(loader.get());
    EXPECT_EQ(loader->root(), root);
    EXPECT_TRUE(mixer.stopped.empty());
}

TEST_F(Loader, AFreshLoaderLoadsAFreshPackage) {
    auto a = make_loader();
    auto b = make_loader();
    a->load("good");
    b->load("good");
    library->settle();
    // Both roots are alive at once, so different addresses mean different clips.
    ASSERT_TRUE(a->root() && b->root());
    EXPECT_NE(a->root(), b->root());
}

struct BadFile {
    std::string name;
    std::string path;  // package path; the file is written unless content is empty
    std::string content;
    std::string reason;  // part of the diagnostic line
};

TEST_F(Loader, BadFilesLeaveTheLoaderEmptyWithOneDiagnosticLine) {
    // The folder, the pipe and the links are made by hand because write makes only regular files;
    // their cases have empty content, so the loop below leaves them alone.
    fs::create_directories(dir / "folder.json");
    ::mkfifo((dir / "pipe.json").c_str(), 0600);
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    fs::create_symlink("loop_b.json", dir / "loop_a.json");
    fs::create_symlink("loop_a.json", dir / "loop_b.json");
    // A mebibyte of noise holds brackets enough to look deeply nested to a mere count.
    std::string noise(1u << 20, '\0');
    // A fixed seed gives the same bytes on every run.
    std::mt19937 draw(23);
    for (char& c : noise) c = static_cast<char>(draw());
    // The case of one key in two objects shows the other side of the duplicate check: its data
    // passes that check and fails only because frames is 0. The noise, at 1 MiB, is within the
    // size limit and so reaches the parser, while the last case, over 5 MiB, is refused for its
    // size.
    const std::vector<BadFile> cases = {
        {"random bytes", "noise", noise, "not JSON: "},
        {"a loop of links", "loop_a", "", "a loop of symbolic links"},
        {"a key given twice", "twice", R"({"class": "TestRoot", "data": {"frames": 1}, "class": "TestRoot"})",
         ": not a package: \"class\" is given twice"},
        {"a data key given twice", "twice_data", R"({"class": "TestRoot", "data": {"frames": 1, "frames": 2}})",
         ": data: frames: is given twice"},
        {"a key given twice deep in the data", "twice_deep",
         R"({"class": "TestRoot", "data": {"frames": 1, "parts": [{"a": 1}, {"a": 1, "b": [], "a": 2}]}})",
         ": data: parts[1].a: is given twice"},
        {"the same key in two objects", "twice_apart",
         R"({"class": "TestRoot", "data": {"frames": 0, "parts": [{"a": 1}, {"a": 2}]}})", "\"frames\" must be 1 to 100"},
        {"missing", "nothing_here", "", "no such file"},
        {"a directory", "folder", "", "is a directory"},
        {"a pipe (never blocks)", "pipe", "", "not a regular file"},
        {"not JSON", "broken", "{\"class\": \"TestRoot\", ", "not JSON"},
        {"empty", "empty", " ", "not JSON"},
        {"binary", "binary", std::string("\x00\xff\xfe{", 4), "not JSON"},
        {"not an object", "array", "[1, 2]", "top level is not an object"},
        {"no class", "noclass", R"({"data": {}})", "\"class\""},
        {"class not a text", "classnum", R"({"class": 5, "data": {}})", "\"class\""},
        {"no data", "nodata", R"({"class": "TestRoot"})", "no \"data\""},
        {"unknown key", "extra", R"({"class": "TestRoot", "data": {"frames": 1}, "x": 1})", "unknown key \"x\""},
        {"note not a text", "badnote", R"({"class": "TestRoot", "data": {"frames": 1}, "note": 1})", "\"note\""},
        {"unknown root class", "unknown", R"({"class": "NoSuchRoot", "data": {}})", "unknown root class \"NoSuchRoot\""},
        {"data breaks its rules", "rules", R"({"class": "TestRoot", "data": {"frames": 0}})", "data: \"frames\" must be 1 to 100"},
        {"data of the wrong type", "types", R"({"class": "TestRoot", "data": {"frames": "3"}})", "data: \"frames\""},
        {"a parse that throws a JSON error", "throws", R"({"class": "Throwing", "data": {}})", "data: "},
        {"a root class that makes no root", "noroot", R"({"class": "Throwing", "data": {"missing": 1}})", "made no root"},
        {"nested too deep", "deep", R"({"class": "TestRoot", "data": )" + deep + "}", "nested deeper"},
        {"too large", "large", R"({"class": "TestRoot", "data": {"frames": 1}, "note": ")" + std::string(5u << 20, 'x') + "\"}",
         "too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.content.empty()) write(c.path, c.content);
        diagnostics.str("");
        auto loader = make_loader();
        loader->load(c.path);
        library->settle();
        EXPECT_EQ(loader->root(), nullptr);
        EXPECT_TRUE(loader->children().empty());
        EXPECT_FALSE(loader->loading());
        const auto lines = diagnostic_lines();
        // One line exactly, even for the noise, whose bytes may include line breaks.
        ASSERT_EQ(lines.size(), 1u) << diagnostics.str();
        EXPECT_NE(lines[0].find((dir / (c.path + ".json")).string()), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
        loader->remove_from_parent();
    }
    // Failures go to the diagnostics only, not to the debug trace.
    EXPECT_TRUE(trace.lines.empty());
}

TEST_F(Loader, AnUnreadableFileIsReported) {
    // File permissions do not hold root back, so the refusal could not be seen.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    write("secret", R"({"class": "TestRoot", "data": {"frames": 1}})");
    fs::permissions(dir / "secret.json", fs::perms::none);
    auto loader = make_loader();
    loader->load("secret");
    library->settle();
    EXPECT_EQ(loader->root(), nullptr);
    EXPECT_NE(diagnostics.str().find("cannot be read"), std::string::npos) << diagnostics.str();
}

TEST_F(Loader, RefusesPathsThatLeaveThePackagesFolder) {
    fs::create_directory_symlink("/", dir / "outside");
    // "sub/.." ends at the packages folder itself, not above it, and is refused all the same. The
    // NUL case passes the length 5, since a plain C string would end after "go".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/etc/passwd", "absolute"},
        {"../good", "climbs out"},
        {"sub/../../good", "climbs out"},
        {"sub/..", "climbs out"},
        {"", "empty"},
        {std::string("go\0od", 5), "NUL"},
        {"outside/etc/passwd", "leads out"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        const auto file = library->resolve(path);
        // Each path is refused in two ways: by resolve directly, and by a load, which has to end
        // with no root and one diagnostic line.
        EXPECT_FALSE(file);
        EXPECT_NE(file.error().find(reason), std::string::npos) << file.error();
        diagnostics.str("");
        auto loader = make_loader();
        loader->load(path);
        library->settle();
        EXPECT_EQ(loader->root(), nullptr);
        EXPECT_FALSE(loader->loading());
        EXPECT_NE(diagnostics.str().find(reason), std::string::npos) << diagnostics.str();
        EXPECT_EQ(diagnostic_lines().size(), 1u);
        loader->remove_from_parent();
    }
    // A good path resolves to the folder, the path and ".json".
    EXPECT_EQ(library->resolve("sub/other").value_or({}), dir / "sub/other.json");
    // A link that leads out is refused by its file's name, with where it leads.
    diagnostics.str("");
    auto loader = make_loader();
    loader->load("outside/etc/passwd");
    library->settle();
    EXPECT_NE(diagnostics.str().find("from " + (dir / "outside/etc/passwd.json").string() +
                                     ": a link that leads out of the packages folder (to /etc/passwd.json)"),
              std::string::npos)
        << diagnostics.str();
    EXPECT_TRUE(trace.lines.empty());
}

TEST_F(Loader, ABadFileAfterAGoodOneLeavesTheLoaderEmpty) {
    auto loader = make_loader();
    loader->load("good");
    library->settle();
    // Replacing a package stops its sounds, as unload_and_stop does and plain unload does not, and
    // this happens even though the new package fails.
    loader->load("nothing_here");
    library->settle();
    EXPECT_EQ(loader->root(), nullptr);
    EXPECT_EQ(mixer.stopped.size(), 1u);  // the replaced package went with its sounds
}
