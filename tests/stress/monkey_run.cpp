/*
 * Drives the course with a seeded stream of random events and, after each one, checks that the
 * display tree and the trace still keep the course's rules. go() starts the course, then has
 * one_event() pick and perform an event and check() read the new trace lines and walk the tree.
 * Random choices here all come from one engine, so adding, removing or reordering a draw changes
 * what a given seed replays. Events of several steps also check between steps and leave what they
 * find in tick_failure_, which go() reads before its own check. Notes of recent events are kept in
 * a ring for the failure report.
 */
#include "monkey_run.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <sstream>

#include "notes/drill_layout.hpp"
#include "notes/note_drill.hpp"
#include "platform/object_path.hpp"
#include "platform/package_loader.hpp"
#include "platform/stage.hpp"
#include "shell/content_slot.hpp"
#include "shell/section_root.hpp"
#include "support/page_cover_check.hpp"


namespace monkey {

namespace {

// Counts notes rather than events: a click followed by "between events" takes two places.
constexpr std::size_t recent_events = 16;

// Lines whose wording carries a number, a flag or a version.
const std::vector<std::regex>& patterned_lines() {
    // Static, so the expressions are compiled once and not for each trace line that reaches them.
    static const std::vector<std::regex> patterns = {
        std::regex(R"(ERROR: -?[0-9]+)"),                         // launcher banner error
        std::regex(R"(Error-?[0-9]+)"),                           // interstitial error
        std::regex(R"(Adverts Supported:       (true|false))"),
        std::regex(R"(Adverts Version:         [0-9A-Za-z.+-]+)"),
    };
    return patterns;
}

bool one_of(int value, std::initializer_list<int> allowed) {
    for (int a : allowed)
        if (a == value) return true;
    return false;
}

std::string where(const platform::DisplayObject& object) { return platform::path_of(object); }

std::optional<std::string> check_section_root(const shell::SectionRoot& root) {
    const int f = root.current_frame();
    if (!one_of(f, {1, 5, 10, 15, 16, 20}))
        return "section root " + where(root) + " rests on frame " + std::to_string(f);
    // Tested apart from the frame, since a root can be playing while it stands on an allowed
    // frame.
    if (root.playing()) return "section root " + where(root) + " is playing at frame " + std::to_string(f);
    return std::nullopt;
}

std::optional<std::string> check_slot(const shell::ContentSlot& slot) {
    const int f = slot.current_frame();
    if (!one_of(f, {1, 5, 10, 15})) return "content slot " + where(slot) + " rests on frame " + std::to_string(f);
    if (slot.playing()) return "content slot " + where(slot) + " is playing at frame " + std::to_string(f);
    // The loader must be on the tree on exactly these two frames. Both mismatches are reported: a
    // shown slot without its loader, and an empty or hidden slot that still has it there.
    const bool shown = f == shell::ContentSlot::shown_frame || f == shell::ContentSlot::shown_again_frame;
    if (slot.loader_on_view() != shown)
        return "content slot " + where(slot) + " at frame " + std::to_string(f) +
               (shown ? " has no package loader on the tree" : " has its package loader on the tree");
    return std::nullopt;
}

std::optional<std::string> check_drill(const notes::NoteDrill& drill) {
    const double score = drill.score();
    // The finite test is needed for infinity, which equals its own floor and would otherwise pass
    // as a whole number.
    if (!std::isfinite(score) || std::floor(score) != score) {
        std::ostringstream out;
        // With 17 digits a score just off a whole number is printed as it is, not rounded to look
        // whole.
        out.precision(17);
        out << "note drill " << where(drill) << " has score " << score;
        return out.str();
    }
    const auto& p = drill.parameters();
    const int f = drill.current_frame();
    const int last = notes::last_note_frame(p.layout);
    const bool start_screen = f == 1;
    const bool note_frame = f >= 2 && f <= last;
    // The win screen and the removal frame need not follow the last note directly. If the last
    // note were on frame 10 and the win screen on 13, frames 11 and 12 would be reported.
    if (!start_screen && !note_frame && f != p.win_screen && f != p.removal_frame)
        return "note drill " + where(drill) + " shows frame " + std::to_string(f) + " (notes 2.." +
               std::to_string(last) + ", win " + std::to_string(p.win_screen) + ", removal " +
               std::to_string(p.removal_frame) + ")";
    return std::nullopt;
}

// Checks an object before its children and stops at the first broken rule, so after a failure seen
// covers only the part of the tree walked so far.
std::optional<std::string> check_subtree(const platform::Stage& stage, const platform::DisplayObject& object,
                                         Seen* seen) {
    if (object.kind() == platform::Kind::clip) {
        std::optional<std::string> broken;
        if (auto* root = dynamic_cast<const shell::SectionRoot*>(&object)) {
            broken = check_section_root(*root);
            // Looked at only when the frame check passed, so that the first finding is not
            // overwritten.
            if (!broken) broken = test_support::page_covered_by_what_is_on_view(stage, *root);
            // Bit n stands for frame n: a root on frame 5 sets the value 32. Joined over a run,
            // the bits tell which section frames were reached.
            if (seen) seen->section_frames |= 1u << root->current_frame();
        } else if (auto* slot = dynamic_cast<const shell::ContentSlot*>(&object)) {
            broken = check_slot(*slot);
            // Counts a slot only when its package is installed and its loader is on view; a load
            // still waiting has no root yet.
            if (seen && slot->loader() && slot->loader()->root() && slot->loader_on_view()) ++seen->packages_on_view;
        } else if (auto* drill = dynamic_cast<const notes::NoteDrill*>(&object)) {
            broken = check_drill(*drill);
            if (seen) {
                ++seen->drills;
                seen->best_score = std::max(seen->best_score, drill->score());
                if (drill->current_frame() == drill->parameters().win_screen) ++seen->won_drills;
            }
        }
        if (broken) return broken;
    }
    for (const auto& child : object.children())
        if (auto broken = check_subtree(stage, *child, seen)) return broken;
    return std::nullopt;
}

}  // namespace

// Holds the lines that must match word for word. The fixed ones are listed here, and the body adds
// those that depend on the simulator's options, so the vocabulary must be built from the same
// options as the course it judges.
TraceVocabulary::TraceVocabulary(const platform::SimulatorOptions& options)
    : exact_{"Mouse clicked",
             "updateSuccessHandler",
             "updateFailureHandler",
             "Ad Received",
             "Google Play Services are Available",
             "Google Play Services aren't available on this device",
             "interstitial shown",
             "interstitial dismissed",
             "unknown error",
             // the advertising identifier's limit-tracking flag
             "true",
             "false"} {
    exact_.push_back(options.ad_id.id);
    if (options.ads_throw) exact_.push_back(*options.ads_throw);
    // The patterns do not cover this bracketed form, so only the configured failure, with its own
    // id and message, is allowed.
    if (options.consent_update_failure)
        exact_.push_back("ERROR: [" + std::to_string(options.consent_update_failure->id) + "] " +
                         options.consent_update_failure->message);
}

bool TraceVocabulary::allows(std::string_view line) const {
    for (const auto& text : exact_)
        if (line == text) return true;
    const std::string text(line);
    // regex_match must match the whole line, so extra text before or after a known wording is
    // refused.
    for (const auto& pattern : patterned_lines())
        if (std::regex_match(text, pattern)) return true;
    return false;
}

std::optional<std::string> broken_invariant(const platform::Stage& stage, Seen* seen) {
    // The stage is passed twice: as the whole that the page cover check needs, and as the object
    // where the walk begins.
    return check_subtree(stage, stage, seen);
}

// The replay line asks for as many events as had begun at the failure, so the replay ends on the
// failing one. Event 0 is the start of the course.
std::string Failure::report() const {
    std::ostringstream out;
    out << "monkey failure at seed " << seed << ", event " << event << ": " << what << "\n"
        << "  replay: MONKEY_SEED=" << seed << " MONKEY_EVENTS=" << event << "\n"
        << "  the last events:\n";
    for (const auto& e : recent) out << "    " << e << "\n";
    return out.str();
}

Run::Run(RunOptions options)
    : options_(std::move(options)),
      engine_(options_.seed * 0x9E3779B97F4A7C15ull + 0x5EEDull),
      course_(options_.seed, options_.simulator),
      vocabulary_(options_.simulator) {
    // Set before go() starts the course, so that loads asked for during the start are held too.
    course().packages().hold(options_.hold_loads);
    // The ring must have its size before the first note(), which takes a remainder by it. Slots
    // not yet written stay empty, and the report leaves them out.
    recent_.resize(recent_events);
    clickable_.reserve(1024);
    buttons_.reserve(1024);
}

Run::~Run() = default;

// Gives an index from 0 to n - 1. For n of 0 it returns 0 without using up a random number, so
// callers check for an empty list before they index with it.
std::size_t Run::draw(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(engine_() % n); }

// Keeps the top 53 bits of a 64-bit number, as many as a double holds exactly, and scales them to
// run from 0 up to but not including 1.
double Run::draw_unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

void Run::note(std::string event) {
    recent_[recent_next_] = "#" + std::to_string(event_) + " " + std::move(event);
    // Once the ring is full, this index points at the oldest note. After 18 notes in 16 slots it
    // is 2, where the third note stands.
    recent_next_ = (recent_next_ + 1) % recent_.size();
}

// Stops at the first failure and returns nothing when all events pass. A later call, once events
// have run, carries on from the same state and event number without starting the course again.
std::optional<Failure> Run::go(std::uint64_t events) {
    auto fail = [&](std::string what) {
        Failure failure{options_.seed, event_, std::move(what), {}};
        for (std::size_t i = 0; i < recent_.size(); ++i) {
            // Reading from recent_next_ onwards gives the notes from oldest to newest.
            const auto& e = recent_[(recent_next_ + i) % recent_.size()];
            if (!e.empty()) failure.recent.push_back(e);
        }
        return failure;
    };
    if (event_ == 0) {
        note("start");
        if (!course().start()) return fail("the course has no launcher");
        if (auto broken = check()) return fail(*broken);
    }
    for (std::uint64_t i = 0; i < events; ++i) {
        // Raised before the event runs, so that its notes and any failure carry its own number.
        ++event_;
        one_event();
        // Comes before check(), because the check that found this failure has already let the
        // trace go, and a second one could miss a bad line.
        if (tick_failure_) return fail(*tick_failure_);
        if (auto broken = check()) return fail(*broken);
    }
    return std::nullopt;
}

// What a front-end does between events. Held loads wait for the monkey; loads that are
// not held are waited for here, so that a seed replays the same run whatever the worker's
// speed.
void Run::between_events() {
    if (options_.hold_loads) course().between_events();
    else course().settle();
}

// One event of the stream: a click (mostly followed by what comes between events), a run
// of ticks, a release of a held load, a dismissal of what the platform shows on top, the
// delivery of pending events, a drill played in earnest, or the release of every held load.
void Run::one_event() {
    // The bounds add up: 55% clicks, 22% tick runs, 12% single releases, 4% dismissals, 5%
    // deliveries, 1% drill streaks and 1% releases of everything held.
    const double r = draw_unit();
    if (r < 0.55) {
        click_something();
        // Three clicks in ten are left without a delivery, so the next event meets the course with
        // work still pending.
        if (draw_unit() < 0.7) {
            note("between events");
            between_events();
        }
    } else if (r < 0.77) {
        tick_run();
    } else if (r < 0.89) {
        release_some_load();
    } else if (r < 0.93) {
        ++counts_.dismissals;
        note(course().simulator().dismiss() ? "dismiss" : "dismiss (nothing shown)");
    } else if (r < 0.98) {
        ++counts_.deliveries;
        note("between events");
        between_events();
    } else if (r < 0.99) {
        drill_streak();
    } else {
        note("release every held load");
        while (course().packages().pending() > 0) {
            // The index is drawn anew from what still waits, so the loads finish in random order.
            // A refused release ends the loop, which might otherwise never finish.
            if (!course().packages().release(draw(course().packages().pending()))) break;
            ++counts_.releases;
            if (auto broken = check()) {
                tick_failure_ = "after a release: " + *broken;
                return;
            }
        }
    }
}

// What a learner can click: the visible interactive objects that a click at their centre
// reaches (nothing covers them there).
void Run::collect_clickable(platform::DisplayObject& object) {
    // An invisible object hides its whole subtree, so its children are not visited either.
    if (!object.visible()) return;
    // The hit must be this very object. One whose centre is covered, even by its own child, is
    // left out, but its children are still tried.
    if (object.interactive() && test_support::hit_at_centre(course().stage(), object) == &object) {
        clickable_.push_back(object.shared_from_this());
        if (object.kind() == platform::Kind::button) buttons_.push_back(clickable_.back());
        if (dynamic_cast<notes::NoteDrill*>(&object)) drills_.push_back(clickable_.back());
    }
    for (const auto& child : object.children()) collect_clickable(*child);
}

// What a learner who knows the notes clicks in a drill: the start button on the start
// screen, the key of the note shown on a note frame; null elsewhere.
platform::ObjectPtr Run::right_key(const platform::DisplayObject& object) {
    // The cast is unchecked, so callers must pass a NoteDrill; both take the object from drills_,
    // which holds nothing else.
    const auto& drill = static_cast<const notes::NoteDrill&>(object);
    if (drill.current_frame() == 1) {
        auto* start = drill.child("btn_play_ej_esp_1");
        return start ? start->shared_from_this() : nullptr;
    }
    for (const auto& nf : notes::note_frames(drill.parameters().layout))
        if (nf.frame == drill.current_frame())
            if (auto* key = drill.child(nf.button_name)) return key->shared_from_this();
    return nullptr;
}

// A learner's tap on a random point (the topmost interactive object under it), a random
// button on view, any interactive object on view, or, while a drill is on view, now and
// then the right key of the note it shows (a learner who knows the notes), so that drills
// are won too.
void Run::click_something() {
    ++counts_.clicks;
    auto& stage = course().stage();
    clickable_.clear();
    buttons_.clear();
    drills_.clear();
    collect_clickable(stage);
    platform::ObjectPtr target;
    // This one number decides every step below. With a drill on view, under 0.3 tries the right
    // key and 0.3 to 0.6 a random point; without one, the point has all of 0 to 0.6. If that finds
    // no target, a number under 0.85 takes a random button. So 0.2 on a drill's win screen, where
    // there is no right key, ends on a button.
    const double how = draw_unit();
    if (!drills_.empty() && how < 0.3) {
        target = right_key(*drills_[draw(drills_.size())]);
    } else if (how < 0.6) {
        const double x = draw_unit() * 1280.0;
        const double y = draw_unit() * 800.0;
        if (auto* hit = stage.hit_test(x, y)) target = hit->shared_from_this();
    }
    if (!target) {
        if (how < 0.85 && !buttons_.empty()) target = buttons_[draw(buttons_.size())];
        else if (!clickable_.empty()) target = clickable_[draw(clickable_.size())];
    }
    // Lets go of the collected objects before the click, so that these lists do not keep alive
    // what the click removes; target alone holds the clicked one.
    clickable_.clear();
    buttons_.clear();
    drills_.clear();
    if (!target) {
        note("click on nothing");
        return;
    }
    // Noted before the click, while the object still has its place on the tree: the click may
    // remove it.
    note("click " + platform::path_of(*target));
    stage.click(*target);
}

// A learner playing a drill in earnest: up to 150 right answers in a row, each followed
// by what a front-end does between events and now and then a tick.
void Run::drill_streak() {
    const std::size_t n = 1 + draw(150);
    note("drill streak of " + std::to_string(n));
    for (std::size_t i = 0; i < n; ++i) {
        // Collected afresh for each answer, since the click before it may have changed the note,
        // the screen or whether a drill is on view at all.
        clickable_.clear();
        buttons_.clear();
        drills_.clear();
        collect_clickable(course().stage());
        platform::ObjectPtr target = drills_.empty() ? nullptr : right_key(*drills_[draw(drills_.size())]);
        clickable_.clear();
        buttons_.clear();
        drills_.clear();
        // Ends the streak early when no drill can be reached or the one drawn has no right key, as
        // on its win screen.
        if (!target) return;
        ++counts_.clicks;
        course().stage().click(*target);
        between_events();
        if (draw_unit() < 0.2) one_tick();
        if (auto broken = check()) {
            tick_failure_ = "click " + std::to_string(i + 1) + " of the streak, on " + platform::path_of(*target) +
                            ": " + *broken;
            return;
        }
    }
}

void Run::one_tick() {
    ++counts_.ticks;
    // Half the ticks go through the course's own frame(); the others take the stage's tick,
    // ticked() and the delivery as separate steps.
    if (draw_unit() < 0.5) {
        course().frame();
    } else {
        course().stage().tick();
        course().ticked();
        between_events();
    }
}

void Run::tick_run() {
    const double r = draw_unit();
    // Gives 1 to 3 ticks in 70% of runs, 4 to 40 in 25% and 41 to 200 in the last 5%.
    const std::size_t n = r < 0.7 ? 1 + draw(3) : r < 0.95 ? 4 + draw(37) : 41 + draw(160);
    note("tick " + std::to_string(n));
    for (std::size_t i = 0; i < n; ++i) {
        one_tick();
        // Checked after every tick, so a rule broken for a single frame in the middle of a run is
        // still caught.
        if (auto broken = check()) {
            tick_failure_ = "tick " + std::to_string(i + 1) + " of " + std::to_string(n) + ": " + *broken;
            return;
        }
    }
}

void Run::release_some_load() {
    auto& library = course().packages();
    const std::size_t waiting = library.pending();
    if (waiting == 0) {
        note("release (nothing waiting)");
        return;
    }
    const std::size_t index = draw(waiting);
    note("release " + std::to_string(index) + " of " + std::to_string(waiting));
    if (library.release(index)) ++counts_.releases;
}

// The invariants, and the trace lines written since the last check. The recorded sounds
// and browser requests are let go, so a long run stays within its memory.
std::optional<std::string> Run::check() {
    std::optional<std::string> broken;
    // The trace has to be read before the records are let go below; broken keeps its own copy of
    // the offending line.
    for (const auto& line : course_.trace().lines)
        if (!vocabulary_.allows(line)) {
            broken = "a trace line the course never writes: \"" + line + "\"";
            break;
        }
    course_.forget_records();
    if (broken) return broken;
    Seen seen;
    broken = broken_invariant(course().stage(), &seen);
    // The counts are updated before broken is returned, so a failing check still adds what it saw.
    counts_.section_frames |= seen.section_frames;
    // Counts checks rather than events: a run of 40 ticks with a drill on view throughout adds 41,
    // one for each tick and one for the check in go().
    if (seen.drills) ++counts_.events_with_drill;
    counts_.best_drill_score = std::max(counts_.best_drill_score, seen.best_score);
    if (seen.won_drills) ++counts_.events_with_won_drill;
    if (seen.packages_on_view) ++counts_.events_with_package;
    return broken;
}

std::uint64_t from_environment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    // The whole text must be a number: "1000" is taken, while "10x" or "abc" gives the fallback. A
    // plain "0" counts as a value and is returned as 0.
    return end && *end == '\0' ? static_cast<std::uint64_t>(value) : fallback;
}

}  // namespace monkey
