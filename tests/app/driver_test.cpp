/*
 * Tests the text side of the program: the commands of the headless driver, the command line
 * parser, and the choice of showing a prompt. The Driver tests put objects on the stage of freshly
 * started services, feed command text through run, and compare the answers in out and the errors
 * in err word for word. The other tests call the parser and the static helpers directly and need
 * no services.
 */
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <sstream>

#include "app/command_line.hpp"
#include "app/course_services.hpp"
#include "app/headless_driver.hpp"
#include "platform/button.hpp"
#include "platform/text_field.hpp"

namespace {

// The streams are declared first and the driver last, so on destruction the driver goes before the
// services it refers to, and the streams outlive both.
struct Driver : ::testing::Test {
    std::ostringstream out, err;
    std::unique_ptr<app::CourseServices> services;
    std::unique_ptr<app::HeadlessDriver> driver;
    void SetUp() override {
        app::ServiceParts parts;
        parts.packages_dir = PIANO_TEST_EMPTY_DIR;
        parts.seed = 1;
        // The trace shares out with the driver's answers, so an exact comparison of out also shows
        // that no trace line was written.
        parts.trace = std::make_unique<platform::StreamTrace>(out, "trace: ");
        parts.browser = std::make_unique<platform::RecordingBrowser>();
        services = std::make_unique<app::CourseServices>(std::move(parts));
        // A failure here ends SetUp, and gtest then skips the test body, so no test reaches a null
        // driver.
        ASSERT_TRUE(services->start());
        driver = std::make_unique<app::HeadlessDriver>(*services, out, err);
    }
    // With as_script true, a failed command gives status 1 and its error names the line; with
    // false, the error has no line number and the status stays 0.
    int run(const std::string& script, bool as_script = true) {
        std::istringstream in(script);
        return driver->run(in, as_script, false);
    }
};

}  // namespace

TEST_F(Driver, TreeLinesSayNameClassFramePlayingBoxAndLabel) {
    auto clip = std::make_shared<platform::Clip>("CLIPX", 3);
    clip->set_name("mc_x");
    clip->set_box({10, 20.5, 300, 40});
    // The label holds a quote and a backslash, the two characters the tree line must escape.
    clip->set_label("say \"hi\"\\");
    auto field = std::make_shared<platform::TextField>("score_txt", "12.5");
    field->set_box({1, 2, 3, 4});
    // A hidden field is still listed, with a closing mark, and the text command still reads it.
    field->set_visible(false);
    clip->add_child(field);
    services->stage().add_child(clip);
    clip->start();
    EXPECT_EQ(run("tree mc_x\ntext score_txt\n"), 0);
    EXPECT_EQ(out.str(),
              "mc_x CLIPX 1 playing 10,20.5,300,40 \"say \\\"hi\\\"\\\\\"\n"
              "  score_txt TextField 1,2,3,4 \"12.5\" hidden\n"
              "12.5\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(Driver, AmbiguousPathsAreErrorsAndExistsTellsMissingApart) {
    auto a = std::make_shared<platform::Button>("twin");
    auto b = std::make_shared<platform::Button>("twin");
    services->stage().add_child(a);
    services->stage().add_child(b);
    // A missing object is an answer, "no", while a name shared by two objects is an error, since
    // the command cannot tell which is meant.
    EXPECT_EQ(run("exists nobody\nexists twin\n", false), 0);
    EXPECT_EQ(out.str(), "no\n");
    EXPECT_EQ(err.str(), "error: twin names 2 objects\n");
    // The stream gathers text over all runs of a test, so it is emptied before the next exact
    // comparison.
    err.str("");
    EXPECT_EQ(run("exists /launcher\nclick twin\nexists /launcher\n"), 1);
    EXPECT_EQ(err.str(), "error: line 2: twin names 2 objects\n");
}

TEST_F(Driver, CommentsAndBlankLinesAreSkipped) {
    // The single "yes" comes from the last line; status 0 shows that the three before it were not
    // taken for unknown commands.
    EXPECT_EQ(run("# a comment\n\n   \nexists /launcher   # trailing comment\n"), 0);
    EXPECT_EQ(out.str(), "yes\n");
}

TEST_F(Driver, ClicksReachTheObjectAndSoundsAreReportedOnce) {
    auto button = std::make_shared<platform::Button>("btn_test");
    services->stage().add_child(button);
    button->arm("test.play", [this] { services->mixer().play({"C4", platform::Instrument::piano, 60, 90, 0.2, 0}, 0); });
    // The first report finds nothing, the second lists one C4 for each click, and the third is
    // empty again because a report uses up what it lists.
    EXPECT_EQ(run("sounds\nclick btn_test\nclick btn_test\nsounds\nsounds\n"), 0);
    EXPECT_EQ(out.str(), "no sounds\nplay C4\nplay C4\nno sounds\n");
}

// How many arguments a command takes is what its usage says: "PATH" one, "[N]" none or
// one, nothing none.
TEST_F(Driver, AWrongNumberOfArgumentsIsNamedAfterTheCommandsUsage) {
    struct Case {
        const char* line;
        const char* error;
    };
    for (const Case& c : {Case{"click", "click needs one PATH"}, Case{"frame a b", "frame needs one PATH"},
                          Case{"exists", "exists needs one PATH"}, Case{"tick 1 2", "tick: too many arguments"},
                          Case{"tree a b", "tree: too many arguments"}, Case{"sounds now", "sounds takes no argument"},
                          Case{"ads all", "ads takes no argument"}, Case{"dismiss it", "dismiss takes no argument"}}) {
        SCOPED_TRACE(c.line);
        err.str("");
        EXPECT_EQ(run(std::string(c.line) + "\n"), 1);
        EXPECT_EQ(err.str(), std::string("error: line 1: ") + c.error + "\n");
    }
    // No refused line was carried out: "sounds now", for one, left no answer.
    EXPECT_EQ(out.str(), "");
}

TEST(CommandLine, HelpDocumentsEveryCommandAndOption) {
    const auto help = app::help_text();
    // The blank after "--consent " matters: without it, the text of --consent-after-form would
    // satisfy the check.
    for (const char* word : {"click PATH", "tick [N]", "settle", "frame PATH", "text PATH", "exists PATH", "tree [PATH]",
                             "sounds", "ads ", "dismiss", "--headless", "--script", "--seed", "--packages", "--settings",
                             "--ads", "--services", "--consent ", "--consent-after-form", "--consent-form",
                             "--consent-update", "--consent-answers", "--banner", "--interstitial", "--ads-throw",
                             "--ad-id", "app_id", "banner_unit_id", "interstitial_unit_id", "sheet_reading"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
}

TEST(CommandLine, ParsesOptionsAndRefusesBadOnesWithStatus2) {
    const char* good[] = {"piano-course", "--headless", "--seed", "7", "--consent", "required", "--interstitial",
                          "after:4", "--ads-throw", "boom"};
    // The count includes the program name, as argc does: ten entries here.
    auto parsed = app::parse_command_line(10, good);
    ASSERT_TRUE(parsed) << parsed.error();
    const auto& o = *parsed;
    EXPECT_FALSE(o.help);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.simulator.consent, platform::ConsentStatus::required);
    EXPECT_EQ(o.simulator.interstitial.value, 4);
    EXPECT_EQ(o.simulator.ads_throw, "boom");

    // Each list has its faulty option at index 1, right after the program name, so the check below
    // can demand that the error names it.
    for (std::vector<const char*> bad : {std::vector<const char*>{"piano-course", "--consent", "maybe"},
                                         {"piano-course", "--no-such-option"},
                                         {"piano-course", "--seed", "x"},
                                         {"piano-course", "--banner", "fail:"}}) {
        auto r = app::parse_command_line(static_cast<int>(bad.size()), bad.data());
        ASSERT_FALSE(r) << bad[1];
        EXPECT_NE(r.error().find(bad[1]), std::string::npos) << r.error();
    }
    // Asking for help is a successful parse with a flag set, not an error.
    const char* help[] = {"piano-course", "--headless", "--help"};
    auto asked = app::parse_command_line(3, help);
    ASSERT_TRUE(asked) << asked.error();
    EXPECT_TRUE(asked->help);
}

TEST(Prompt, ShownOnlyWithATerminalOnBothSides) {
    int terminal = -1, terminal_side = -1;
    // openpty makes a real terminal pair, so the result does not depend on whether the tests
    // themselves run in a terminal.
    ASSERT_EQ(::openpty(&terminal, &terminal_side, nullptr, nullptr, nullptr), 0);
    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    EXPECT_TRUE(app::shows_prompt(terminal_side, terminal_side));
    EXPECT_FALSE(app::shows_prompt(pipe_ends[0], terminal_side));  // commands from a pipe
    EXPECT_FALSE(app::shows_prompt(terminal_side, pipe_ends[1]));  // answers into a pipe
    for (int fd : {terminal, terminal_side, pipe_ends[0], pipe_ends[1]}) ::close(fd);
}

TEST(CommandLine, ASeedMustBeAWholeNumberThatFits) {
    // This is 2^64 - 1, the largest value an unsigned 64-bit seed can hold; the second refused
    // value below is one more.
    const char* fits[] = {"piano-course", "--seed", "18446744073709551615"};
    auto parsed = app::parse_command_line(3, fits);
    ASSERT_TRUE(parsed) << parsed.error();
    EXPECT_EQ(parsed->seed, 18446744073709551615u);
    // "-1" needs its own case because C's unsigned conversions accept a minus sign and wrap it
    // round to the largest value. "+" is a sign with no digits.
    for (const char* seed : {"-1", "18446744073709551616", "99999999999999999999", "1.5", "+"}) {
        SCOPED_TRACE(seed);
        const char* bad[] = {"piano-course", "--seed", seed};
        auto r = app::parse_command_line(3, bad);
        ASSERT_FALSE(r);
        EXPECT_NE(r.error().find("--seed"), std::string::npos) << r.error();
    }
}

TEST(CommandLine, FramesAfterAScreenshotScriptAreCountedAsTheTickCommandCountsThem) {
    // The upper limit itself is accepted, and 1000001 below is the first number past it. A
    // screenshot is named each time because --frames requires one.
    const char* most[] = {"piano-course", "--screenshot", "shot.png", "--frames", "1000000"};
    auto parsed = app::parse_command_line(5, most);
    ASSERT_TRUE(parsed) << parsed.error();
    EXPECT_EQ(parsed->frames, 1000000);
    for (const char* frames : {"-1", "1000001", "99999999999999999999", "1.5"}) {
        SCOPED_TRACE(frames);
        const char* bad[] = {"piano-course", "--screenshot", "shot.png", "--frames", frames};
        auto r = app::parse_command_line(5, bad);
        ASSERT_FALSE(r);
        // The message must quote the value as typed, so a number too large for any integer type
        // still appears unchanged.
        EXPECT_NE(r.error().find("--frames: \"" + std::string(frames) + "\" is not a number of frames from 0 to 1000000"),
                  std::string::npos)
            << r.error();
    }
}

// A script keeps its run's record of sounds only when it asks for it: a line whose command
// is `sounds`, whatever its arguments, and not a comment or another command.
TEST(Script, UsesACommandOnlyWhereALineRunsIt) {
    // The cases also fix how lines end: a carriage return before the line feed is not part of the
    // word, and the last line may lack its line feed. "soundsx" only begins with the command, and
    // in "frame sounds" the word is an argument.
    const struct {
        const char* script;
        bool uses;
    } cases[] = {
        {"sounds\n", true},
        {"click button_1\n  sounds   # what played\ntick 2", true},
        {"tick 1\r\nsounds\r\n", true},
        {"tick 1\nsounds", true},
        {"# sounds\ntick 1 # then sounds\n", false},
        {"soundsx\nframe sounds\n", false},
        {"", false},
    };
    // Called on the class with the whole script text, so the answer can be had before a driver
    // exists or a line has run.
    for (const auto& c : cases) EXPECT_EQ(app::HeadlessDriver::uses_command(c.script, "sounds"), c.uses) << c.script;
}
