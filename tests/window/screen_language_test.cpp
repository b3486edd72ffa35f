// Every word on a language screen is in that screen's language: the launcher's, the
// page's, and what the simulated platform shows over it (banner, full-screen advert, the
// services dialog), on the English, Italian, French and Portuguese screens alike.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "app/headless_driver.hpp"
#include "app/service_overlay.hpp"
#include "course/language_table.hpp"
#include "support/recorded_course.hpp"

namespace {

using course::Language;

// The course driven by the headless driver's commands.
class Course {
public:
    explicit Course(platform::SimulatorOptions options = {}) : course_(1, std::move(options)) {
        EXPECT_TRUE(course_.services().start());
    }
    void run(const std::string& line) { ASSERT_TRUE(driver_.execute(line)) << line << ": " << err_.str(); }

    // Every text on the screen: the tree's shown labels and the overlay's.
    std::set<std::string> texts() {
        std::set<std::string> all;
        collect(course_.services().stage(), all);
        app::ServiceOverlay overlay(course_.services().simulator(), [this] { return course_.services().screen_language(); });
        for (const auto& item : overlay.drawing())
            if (!item.label.empty()) all.insert(std::string(item.label));
        return all;
    }

private:
    static void collect(const platform::DisplayObject& object, std::set<std::string>& all) {
        if (!object.visible()) return;
        if (!object.look().label.empty()) all.insert(object.look().label);
        for (const auto& child : object.children()) collect(*child, all);
    }

    test_support::RecordedCourse course_;
    std::ostringstream out_, err_;
    app::HeadlessDriver driver_{course_.services(), out_, err_};
};

// The Spanish words that another language says otherwise: none may stand on its screens.
std::set<std::string> spanish_only(Language language) {
    const course::ScreenWords &es = course::words_of(Language::spanish), &other = course::words_of(language);
    const app::PlatformWords &pes = app::platform_words(Language::spanish), &pother = app::platform_words(language);
    std::set<std::string> words;
    const auto unless_shared = [&words](std::string_view spanish, std::string_view theirs) {
        if (spanish != theirs) words.insert(std::string(spanish));
    };
    unless_shared(es.course_title, other.course_title);
    unless_shared(es.open_close, other.open_close);
    unless_shared(es.open_hint, other.open_hint);
    unless_shared(es.closed_hint, other.closed_hint);
    unless_shared(es.back, other.back);
    unless_shared(es.close, other.close);
    unless_shared(es.notes, other.notes);
    unless_shared(es.points, other.points);
    unless_shared(course::language_row(Language::spanish).chart_label, course::language_row(language).chart_label);
    unless_shared(pes.advert, pother.advert);
    unless_shared(pes.full_screen_advert, pother.full_screen_advert);
    unless_shared(pes.services, pother.services);
    unless_shared(pes.services_update, pother.services_update);
    unless_shared(pes.accept, pother.accept);
    return words;
}

void expect_in_its_language(const std::set<std::string>& texts, Language language) {
    for (const std::string& spanish : spanish_only(language)) EXPECT_EQ(texts.count(spanish), 0u) << spanish;
}

class LanguageScreen : public ::testing::TestWithParam<Language> {
protected:
    const course::LanguageRow& row() const { return course::language_row(GetParam()); }
    std::string code() const { return std::string(row().code); }
    std::string root() const { return std::string(row().screen.root_class); }
    std::string chart_slot() const { return std::string(row().screen.chart_slot_class); }
};

}  // namespace

// Its page: the launcher's button and the banner in the language, and the page saying what it
// holds and where the rest of the course is; the full-screen advert its chart's close brings.
TEST_P(LanguageScreen, SpeaksItsLanguageOnItsPageAndInItsAdverts) {
    const course::ScreenWords& words = row().words;
    Course course;
    for (const char* line : {"click /launcher/button_1", "settle"}) course.run(line);
    course.run("click btn_" + code());
    course.run("settle");
    course.run("click " + root() + "/btn_notas");
    auto texts = course.texts();
    expect_in_its_language(texts, GetParam());
    for (std::string_view word : {words.open_close, words.back, words.notes, words.page_holds, words.elsewhere,
                                  app::platform_words(GetParam()).advert, row().chart_label})
        EXPECT_EQ(texts.count(std::string(word)), 1u) << word;

    course.run("click " + chart_slot() + "/btn_notas_jalar");
    course.run("settle");
    course.run("click " + chart_slot() + "/btn_remove_child");  // to the show point: the advert shows
    course.run("settle");
    texts = course.texts();
    expect_in_its_language(texts, GetParam());
    EXPECT_EQ(texts.count(std::string(app::platform_words(GetParam()).full_screen_advert)), 1u);
    EXPECT_EQ(texts.count(std::string(words.close)), 1u);
    course.run("dismiss");

    course.run("click /launcher/button_1");  // the course closed: the launcher's own screen
    texts = course.texts();
    expect_in_its_language(texts, GetParam());
    EXPECT_EQ(texts.count(std::string(words.closed_hint)), 1u);
}

// The platform's services dialog, which the screen's section shows as it sets its adverts up.
TEST_P(LanguageScreen, ThePlatformsDialogSpeaksItsLanguageToo) {
    platform::SimulatorOptions options;
    options.services = platform::SimulatorOptions::Services::repairable;
    Course course(options);
    for (const char* line : {"click /launcher/button_1", "settle"}) course.run(line);
    course.run("click btn_" + code());
    course.run("settle");
    const auto texts = course.texts();
    expect_in_its_language(texts, GetParam());
    EXPECT_EQ(texts.count(std::string(app::platform_words(GetParam()).services_update)), 1u);
}

INSTANTIATE_TEST_SUITE_P(NotSpanish, LanguageScreen,
                         ::testing::Values(Language::english, Language::italian, Language::french, Language::portuguese),
                         [](const auto& info) { return std::string(course::language_row(info.param).code); });

// The Spanish screens and the start keep Spanish: the language follows the screen on view.
TEST(ScreenLanguage, IsSpanishAtTheStartAndFollowsTheScreenOnView) {
    Course course;
    course.run("settle");
    EXPECT_EQ(course.texts().count(std::string(course::words_of(Language::spanish).open_hint)), 1u);
    for (const char* line : {"click /launcher/button_1", "settle", "click btn_ing"}) course.run(line);
    EXPECT_EQ(course.texts().count(std::string(course::words_of(Language::english).open_close)), 1u);
    course.run("click btn_esp");
    const auto texts = course.texts();
    EXPECT_EQ(texts.count(std::string(course::words_of(Language::spanish).open_close)), 1u);
    EXPECT_EQ(texts.count(std::string(app::platform_words(Language::spanish).advert)), 1u);
}
