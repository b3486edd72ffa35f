/*
 * Builds a complete course in memory for tests: Course holds a stage, a class registry, settings
 * and a set of doubles, and ties them into one platform::Context that is passed to the clips under
 * test. The advertising doubles write to a single log in FakeAds, so the order of calls across
 * banners and interstitials can be checked, and their events fire when the test fires them. Files
 * written through PackageFolder are read by the PackageLibrary over the same folder and come out
 * as TestRoot clips. The clips must leave the stage before the doubles die, because they may still
 * call them on the way out.
 */
#pragma once
// What the section tests share: a small course with a recording mixer, a list trace,
// advertising and services doubles that record what they are asked, a package library over
// a temporary folder, and a test package root class.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/ad_service.hpp"
#include "platform/class_registry.hpp"
#include "platform/clip.hpp"
#include "platform/context.hpp"
#include "platform/debug_trace.hpp"
#include "platform/object_path.hpp"
#include "platform/package_loader.hpp"
#include "platform/random.hpp"
#include "platform/services_check.hpp"
#include "platform/settings.hpp"
#include "platform/sound_mixer.hpp"
#include "platform/stage.hpp"

namespace section_test {

// --- advertising double ---------------------------------------------------------------------

template <class... Args>
struct Listeners {
    // Listeners run in the order they were armed.
    std::vector<std::pair<std::string, platform::OwnedCall<Args...>>> armed;
    void arm(std::string key, platform::ListenerOwner owner, std::function<void(Args...)> run) {
        // The first listener armed under a key stays and a later one with the same key is dropped,
        // so arming "a" twice makes one call per fire.
        for (const auto& a : armed)
            if (a.first == key) return;
        armed.push_back({std::move(key), platform::OwnedCall<Args...>{std::move(owner), std::move(run)}});
    }
    void fire(Args... args) const {
        // Runs over a copy, because a listener may arm another one and the growing vector would
        // invalidate the loop. One armed during a fire first runs at the next fire.
        auto now = armed;
        for (const auto& a : now) a.second(args...);
    }
};

// Raises the service's error when `operation` is the one named to fail.
inline void raise_if(const std::string& raise_at, const std::string& operation) {
    // The whole name has to match, and an empty raise_at lets everything pass. Naming "banner
    // show" throws with the text "banner show failed".
    if (!raise_at.empty() && raise_at == operation) throw platform::AdServiceError(operation + " failed");
}

struct FakeBanner : platform::Banner {
    // Refers to the log of the FakeAds that made the banner, so its entries interleave with those
    // of the service and the other adverts. The FakeAds has to outlive the banner's use.
    std::vector<std::string>& log;
    int number;
    // Held by reference, so a test can set raise_at on the FakeAds after the banner exists and
    // still make its next show fail.
    const std::string& raise_at;
    Listeners<> opened, closed, loaded;
    Listeners<int> error;
    FakeBanner(std::vector<std::string>& l, int n, const std::string& r) : log(l), number(n), raise_at(r) {}
    std::string me() const { return "banner " + std::to_string(number) + " "; }
    void set_size(platform::BannerSize) override { log.push_back(me() + "adaptive size"); }
    void set_unit_id(std::string unit_id) override { log.push_back(me() + "unit " + unit_id); }
    void set_placement(platform::HorizontalAlign h, platform::VerticalAlign v) override {
        // One placement is told apart from all others; centre bottom and left top both log "placed
        // elsewhere".
        const bool centre_top = h == platform::HorizontalAlign::centre && v == platform::VerticalAlign::top;
        log.push_back(me() + (centre_top ? "placed centre top" : "placed elsewhere"));
    }
    void load(const platform::AdRequest&) override { log.push_back(me() + "load"); }
    void show() override {
        // Raises before logging, so a show that failed leaves no entry.
        raise_if(raise_at, "banner show");
        log.push_back(me() + "show");
    }
    void on_loaded(std::string k, platform::ListenerOwner o, std::function<void()> r) override { loaded.arm(k, o, r); }
    void on_error(std::string k, platform::ListenerOwner o, std::function<void(int)> r) override { error.arm(k, o, r); }
    void on_opened(std::string k, platform::ListenerOwner o, std::function<void()> r) override { opened.arm(k, o, r); }
    void on_closed(std::string k, platform::ListenerOwner o, std::function<void()> r) override { closed.arm(k, o, r); }
};

struct FakeInterstitial : platform::Interstitial {
    std::vector<std::string>& log;
    int number;
    const std::string& raise_at;
    // Set by arrive() and cleared by show(). A test may also set it directly to have a ready
    // advert without firing the loaded event.
    bool has_loaded = false;
    int loads = 0;
    int shows = 0;
    Listeners<> loaded_event, shown, dismissed;
    Listeners<int> error;
    FakeInterstitial(std::vector<std::string>& l, int n, const std::string& r) : log(l), number(n), raise_at(r) {}
    std::string me() const { return "interstitial " + std::to_string(number) + " "; }
    void set_unit_id(std::string unit_id) override { log.push_back(me() + "unit " + unit_id); }
    void load(const platform::AdRequest&) override {
        // A load that fails is neither counted nor logged.
        raise_if(raise_at, "interstitial load");
        ++loads;
        log.push_back(me() + "load");
    }
    bool loaded() const override {
        raise_if(raise_at, "interstitial loaded");
        return has_loaded;
    }
    void show() override {
        raise_if(raise_at, "interstitial show");
        ++shows;
        log.push_back(me() + "show");
        // A shown advert is used up, so another has to arrive before loaded() is true again. The
        // shown and dismissed events do not fire from here; the test fires them when its scenario
        // calls for them.
        has_loaded = false;
    }
    void on_loaded(std::string k, platform::ListenerOwner o, std::function<void()> r) override {
        loaded_event.arm(k, o, r);
    }
    void on_error(std::string k, platform::ListenerOwner o, std::function<void(int)> r) override { error.arm(k, o, r); }
    void on_shown(std::string k, platform::ListenerOwner o, std::function<void()> r) override { shown.arm(k, o, r); }
    void on_dismissed(std::string k, platform::ListenerOwner o, std::function<void()> r) override {
        dismissed.arm(k, o, r);
    }
    // What the service does when the advert arrives.
    void arrive() {
        // The flag goes up before the event, so a listener that asks loaded() or calls show() at
        // once finds the advert ready. If it does show it, the flag is already down again when
        // arrive() returns.
        has_loaded = true;
        loaded_event.fire();
    }
};

struct FakeAds : platform::AdService {
    std::vector<std::string> log;
    bool is_supported = true;
    bool admob = true;
    std::string throw_text;  // raised by the network question when not empty
    std::string raise_at;    // the one operation that raises an error, by the name raise_if gives it
    // When false, create_interstitial returns null and logs nothing, which differs from the error
    // raised through raise_at.
    bool gives_interstitials = true;
    // Shared ownership keeps an advert open to inspection after the code under test has let go of
    // it.
    std::vector<std::shared_ptr<FakeBanner>> banners;
    std::vector<std::shared_ptr<FakeInterstitial>> interstitials;
    Listeners<const platform::AdvertisingId&> id_listeners;
    // Callbacks handed over with a request wait here until the test runs them. They have no key,
    // so two requests leave two callbacks, unlike id_listeners.
    std::vector<platform::OwnedCall<const platform::AdvertisingId&>> id_callbacks;

    bool supported() const override { return is_supported; }
    std::string version() const override { return "7.1"; }
    bool network_supported(platform::AdNetwork) const override {
        if (!throw_text.empty()) throw platform::AdServiceError(throw_text);
        return admob;
    }
    void set_up(platform::AdNetwork, const std::string& app_id) override { log.push_back("set up " + app_id); }
    void initialise() override { log.push_back("initialise"); }
    std::shared_ptr<platform::Banner> create_banner() override {
        // The number is the size before the push plus one, so the first banner is 1 and its own
        // entries start with "banner 1 ".
        banners.push_back(std::make_shared<FakeBanner>(log, static_cast<int>(banners.size()) + 1, raise_at));
        log.push_back("create banner " + std::to_string(banners.size()));
        return banners.back();
    }
    std::shared_ptr<platform::Interstitial> create_interstitial() override {
        // A raised error takes precedence over the null answer, and neither path uses up a number.
        raise_if(raise_at, "create interstitial");
        if (!gives_interstitials) return nullptr;
        interstitials.push_back(
            std::make_shared<FakeInterstitial>(log, static_cast<int>(interstitials.size()) + 1, raise_at));
        log.push_back("create interstitial " + std::to_string(interstitials.size()));
        return interstitials.back();
    }
    void on_advertising_id(std::string k, platform::ListenerOwner o,
                           std::function<void(const platform::AdvertisingId&)> r) override {
        // Raises before arming, so after a failure no listener is left behind.
        raise_if(raise_at, "arm id listener");
        id_listeners.arm(k, o, r);
    }
    void request_advertising_id() override {
        raise_if(raise_at, "request id");
        log.push_back("request id");
    }
    void request_advertising_id(platform::ListenerOwner o,
                                std::function<void(const platform::AdvertisingId&)> callback) override {
        raise_if(raise_at, "request id with callback");
        log.push_back("request id with callback");
        id_callbacks.push_back({o, callback});
    }

    // Counts entries equal to the whole text: "interstitial 1 load" does not match "interstitial
    // 11 load".
    int count(const std::string& entry) const {
        int n = 0;
        for (const auto& l : log) n += l == entry;
        return n;
    }
    // Sums over all interstitials made so far, so replacing an advert does not reset the total.
    int interstitial_loads() const {
        int n = 0;
        for (const auto& i : interstitials) n += i->loads;
        return n;
    }
    int interstitial_shows() const {
        int n = 0;
        for (const auto& i : interstitials) n += i->shows;
        return n;
    }
};

// Answers with whatever code the test sets. 0 means available, 2 is an error the user can repair,
// and any other value, such as 1, is an error that cannot be repaired.
struct FakeServicesCheck : platform::ServicesCheck {
    int code = 0;
    bool raises = false;  // the check itself raises an error
    std::vector<int> dialogs;
    int availability() override {
        if (raises) throw std::runtime_error("services check failed");
        return code;
    }
    int available_code() const override { return 0; }
    bool user_repairable(int c) const override { return c == 2; }
    void show_error_dialog(int c) override { dialogs.push_back(c); }
};

// A mixer that knows what is playing, by owner.
struct PlayingMixer : platform::RecordingMixer {
    // A multiset, because one owner can have several tones sounding. Tones do not run out here; an
    // entry stays until a stop removes it.
    std::multiset<platform::SoundOwner> playing;
    void play(const platform::Sound& tone, platform::SoundOwner owner) override {
        RecordingMixer::play(tone, owner);
        playing.insert(owner);
    }
    void stop_owned_by(platform::SoundOwner owner) override {
        RecordingMixer::stop_owned_by(owner);
        // Erasing by value removes all entries of that owner, so two tones of one clip go with a
        // single stop.
        playing.erase(owner);
    }
    void stop_all() override {
        RecordingMixer::stop_all();
        playing.clear();
    }
};

// --- test package root ------------------------------------------------------------------------

// A package root of ten frames: frame 1 stops it, frame 3 plays a tone owned by the root.
struct TestRootData : platform::PackageData {
    std::string title;
};

// Counts the roots built in the whole process, not per test, so a test compares it with a value
// taken beforehand or sets it first.
inline std::atomic<int>& roots_made() {
    static std::atomic<int> n{0};
    return n;
}

class TestRoot : public platform::Clip {
public:
    TestRoot(platform::Context& context, std::string title) : Clip("TestRoot", 10), context_(context), title(std::move(title)) {
        // Counts entries into frame 1, so a rewind shows as one more. The stop keeps the root
        // there until something plays it on, and the tone of frame 3 stays silent until then.
        script(1, [this] {
            stop();
            ++frame_1_entries;
        });
        // The serial as owner is what lets stop_owned_by silence this root's tone and leave the
        // others in the mixer's playing set.
        script(3, [this] { context_.mixer.play({"tono", platform::Instrument::piano, 69, 90, 0.1, 0}, serial()); });
    }
    platform::Context& context_;
    std::string title;
    int frame_1_entries = 0;
};

inline void register_test_root(platform::ClassRegistry& classes) {
    classes.add_package("TestRoot",
                        {[](const nlohmann::json& data, std::string_view) -> std::shared_ptr<const platform::PackageData> {
                             auto d = std::make_shared<TestRootData>();
                             // A missing title becomes an empty string, while a title that is not
                             // a string makes value() throw.
                             d->title = data.value("title", "");
                             return d;
                         },
                         [](platform::Context& context, std::shared_ptr<const platform::PackageData> data) {
                             ++roots_made();
                             // The unchecked cast relies on the reader above, registered under the
                             // same class name, having made the data.
                             auto& d = static_cast<const TestRootData&>(*data);
                             return std::static_pointer_cast<platform::Clip>(
                                 std::make_shared<TestRoot>(context, d.title));
                         }});
}

// A folder of package files that goes away with the test.
struct PackageFolder {
    std::filesystem::path dir;
    PackageFolder() {
        // The process id keeps test programs running side by side apart, and the counter does the
        // same for folders within one process, as in section_tests_4711_2.
        static int serial = 0;
        dir = std::filesystem::temp_directory_path() /
              ("section_tests_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        std::filesystem::create_directories(dir);
    }
    ~PackageFolder() {
        // The overload with an error code does not throw on a file system error, which matters
        // because a destructor must not let an exception out.
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    void write(const std::string& path, const std::string& title = {}) const {
        // The suffix is appended to the text, so a name with a dot in it survives: leer/piano.1
        // becomes leer/piano.1.json. Folders named in the path are created as needed.
        const auto file = dir / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so the file is closed and complete when this statement ends
        // and can be loaded right after.
        std::ofstream(file) << nlohmann::json{{"class", "TestRoot"}, {"data", {{"title", title}}}}.dump();
    }
};

// --- a stand-in section root ---------------------------------------------------------------

// Stands in for a section root: a stopped clip of twenty frames that notes every frame it
// enters.
class RecordingParent : public platform::Clip {
public:
    RecordingParent() : Clip("RecordingParent", 20) {
        // The frame number is captured by value, so each script keeps its own.
        for (int f = 1; f <= 20; ++f) script(f, [this, f] {
                stop();
                // Until the test sets started_once, frames still stop the clip but are not noted,
                // which keeps the entries made while setting up out of the list.
                if (!started_once) return;
                entered.push_back(f);
                // Runs after the frame has been noted, so the watcher finds its own frame at the
                // end of entered.
                if (watch) watch(f);
            });
    }
    bool started_once = false;
    std::vector<int> entered;
    std::function<void(int)> watch;  // called as the script of a frame entered runs
};

// --- the course ---------------------------------------------------------------------------------

struct Course {
    // Member order matters, as destruction runs backwards: the context goes first, then the
    // library, then the folder and the doubles they refer to. The stage would go last, after the
    // doubles, which is why the destructor empties it by hand.
    platform::Stage stage;
    platform::ClassRegistry classes;
    PlayingMixer mixer;
    platform::ListTrace trace;
    platform::SeededRandom random{1};
    FakeAds ads;
    FakeServicesCheck services;
    platform::Settings settings = make_settings();
    PackageFolder folder;
    std::ostringstream diagnostics;
    std::unique_ptr<platform::PackageLibrary> library;
    std::unique_ptr<platform::Context> context;

    static platform::Settings make_settings() {
        platform::Settings s = platform::Settings::defaults();
        // Fixed ids that a test can look for in the advertising log, where a unit id appears as in
        // "banner 1 unit banner-unit".
        s.app_id = "app-id";
        s.banner_unit_id = "banner-unit";
        s.interstitial_unit_id = "interstitial-unit";
        return s;
    }

    // `with_ads` false: the platform has no advertising service.
    explicit Course(bool with_ads = true) {
        register_test_root(classes);
        library = std::make_unique<platform::PackageLibrary>(folder.dir, classes, diagnostics);
        // The five references are fixed at construction. The services below are pointers, so one
        // can be left null, as ads is without advertising.
        context = std::make_unique<platform::Context>(platform::Context{stage, classes, mixer, trace, random});
        context->packages = library.get();
        context->ads = with_ads ? &ads : nullptr;
        context->services_check = &services;
        context->settings = &settings;
    }
    ~Course() {
        // Take the tree down before the services it may still reach.
        while (!stage.children().empty()) stage.remove_child(stage.children().back().get());
    }

    platform::Context& ctx() { return *context; }

    // A clip of a registered class, on the stage and started.
    template <class T = platform::Clip>
    std::shared_ptr<T> put_on_stage(const std::string& class_name) {
        // An unknown class name fails the expectation and returns null, so the test goes on and
        // has to check the result before using it.
        auto clip = classes.make_clip(class_name, *context);
        EXPECT_TRUE(clip) << class_name;
        if (!clip) return nullptr;
        // The clip joins the stage before it starts, so its first scripts already run with a
        // parent.
        stage.add_child(clip);
        clip->start();
        // Null as well when the clip is not a T; it is on the stage and started all the same.
        return std::dynamic_pointer_cast<T>(clip);
    }

    // The pointer does not own the object and is good only while the object stays alive. A path
    // that leads nowhere gives null.
    platform::DisplayObject* find(const std::string& path) { return platform::find_by_path(stage, path).value_or(nullptr); }
    bool exists(const std::string& path) { return find(path) != nullptr; }
    void click(const std::string& path) {
        auto* object = find(path);
        // A failed assertion leaves this method but not the calling test, which carries on without
        // the click.
        ASSERT_TRUE(object) << path;
        stage.click(*object);
        // Gives the library a turn after the click, so tests need not do so between clicks.
        library->install_finished();
    }
    void settle() {
        // The library goes first, so events that its installs queue on the stage are delivered in
        // the same call.
        library->settle();
        stage.deliver_events();
    }
};

}  // namespace section_test
