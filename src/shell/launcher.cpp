#include "shell/launcher.hpp"

#include <exception>

#include "platform/ad_service.hpp"
#include "platform/context.hpp"
#include "platform/debug_trace.hpp"
#include "platform/package_loader.hpp"
#include "platform/settings.hpp"
#include "shell/settings_in_use.hpp"
#include "shell/shell_classes.hpp"
#include "shell/start_up_look.hpp"

namespace shell {

namespace {

// Runs one answer of the consent step. An error the service raises in it ends that answer
// alone, as at frame 1: nothing is reported, and the next answer runs its handler in full.
template <class Answer>
void ending_quietly_on_an_error(Answer&& answer) {
    try {
        answer();
    } catch (const std::exception&) {
    }
}

}  // namespace

Launcher::Launcher(platform::Context& context) : Clip(class_id, 5), context_(context) {
    set_box({0, 0, 1280, 800});
    set_fill(course::palette::background);
    // The start button sits at the right end of the language bar's row on both frames, as
    // one and the same control, so it stays armed and within reach beside the main root's
    // language bar: it opens the course and, clicked again, closes it.
    const course::ScreenWords& words = course::words_of(language_);
    place(placed_picture("titulo_inicio", 1, 1, {240, 300, 800, 80}, std::string(words.course_title)));
    place(placed_picture("indicacion_inicio", 1, 1, {240, 400, 800, 50}, std::string(words.open_hint)));
    place(placed_picture("indicacion_cerrado", 5, 5, {240, 400, 800, 50}, std::string(words.closed_hint)));
    place(placed_bar_button("button_1", 1, 5, {1120, 1, 150, course::reach::least_target}, std::string(words.open_close)));

    script(1, [this] { frame_1(); });
}

void Launcher::say_in(course::Language language) {
    if (language == language_) return;
    language_ = language;
    const course::ScreenWords& words = course::words_of(language);
    const auto relabel = [this](const char* name, std::string_view text) {
        if (auto* object = placed(name)) object->set_label(std::string(text));
    };
    relabel("titulo_inicio", words.course_title);
    relabel("indicacion_inicio", words.open_hint);
    relabel("indicacion_cerrado", words.closed_hint);
    relabel("button_1", words.open_close);
}

void Launcher::frame_1() {
    ACCOUNT_ID = settings_in_use(context_).app_id;  // 1
    // Where the platform has no advertising service, start-up goes on without adverts.
    if (context_.ads && context_.consent) set_up_adverts_and_request_consent();  // 2-8
    stop();  // 9
    placed("button_1")->arm("launcher.start_button", [this] { start_button_clicked(); });  // 10
    load_toggle_ = true;  // 11
}

void Launcher::set_up_adverts_and_request_consent() {
    // A service that raises an error here must not keep the start button from being armed.
    try {
        context_.ads->set_up(platform::AdNetwork::admob, ACCOUNT_ID);  // 2
        params = platform::ConsentRequestParameters{};  // 3
        params.under_age_of_consent = false;
        if (auto first = context_.consent->consent_information()) first->request_update(params);  // 4
        consentInformation = context_.consent->consent_information();  // 5
        if (!consentInformation) return;
        consentInformation->on_update_success(
            "Launcher.updateSuccessHandler", weak_from_this(),
            [this] { ending_quietly_on_an_error([this] { updateSuccessHandler(); }); });  // 6
        consentInformation->on_update_failure(
            "Launcher.updateFailureHandler", weak_from_this(),
            [this](const platform::ConsentError& error) { updateFailureHandler(error); });  // 7
        consentInformation->request_update(params);  // 8
    } catch (const std::exception&) {
        // Nothing is reported: start-up never depends on the adverts.
    }
}

void Launcher::updateSuccessHandler() {
    context_.trace.line("updateSuccessHandler");
    if (consentInformation->consent_form_available()) {
        context_.consent->on_form_load_success(
            "Launcher.loadFormSuccessHandler", weak_from_this(),
            [this] { ending_quietly_on_an_error([this] { loadFormSuccessHandler(); }); });
        context_.consent->on_form_load_failure(
            "Launcher.loadFormFailureHandler", weak_from_this(),
            [this](const platform::ConsentError& error) { loadFormFailureHandler(error); });
        context_.consent->load_form();
    } else {
        checkConsentAndShowAd();
    }
}

void Launcher::updateFailureHandler(const platform::ConsentError& error) {
    context_.trace.line("updateFailureHandler");
    context_.trace.line("ERROR: [" + std::to_string(error.id) + "] " + error.message);
}

void Launcher::loadFormSuccessHandler() {
    auto information = context_.consent->consent_information();
    if (information && information->consent_status() == platform::ConsentStatus::required) {
        context_.consent->on_form_dismissed("Launcher.dismissHandler", weak_from_this(),
                                            [this] { ending_quietly_on_an_error([this] { dismissHandler(); }); });
        context_.consent->show_form();
    } else {
        checkConsentAndShowAd();
    }
}

// A form that cannot be loaded ends the consent step: nothing follows, not even a trace.
void Launcher::loadFormFailureHandler(const platform::ConsentError& error) { (void)error; }

void Launcher::dismissHandler() { checkConsentAndShowAd(); }

void Launcher::checkConsentAndShowAd() {
    switch (consentInformation->consent_status()) {
        case platform::ConsentStatus::obtained:
        case platform::ConsentStatus::not_required:
            context_.ads->initialise();
            showAd();
            break;
        case platform::ConsentStatus::required:
        case platform::ConsentStatus::unknown:
        default:
            break;
    }
}

// The launcher keeps no reference to its banner: the advertising service holds it.
void Launcher::showAd() {
    auto banner = context_.ads->create_banner();  // 1
    if (!banner) return;
    banner->set_size(platform::BannerSize::adaptive);  // 2
    banner->set_unit_id("");  // 3
    banner->set_placement(platform::HorizontalAlign::centre, platform::VerticalAlign::top);  // 4
    banner->on_loaded("Launcher.banner_loaded", weak_from_this(), [this] { context_.trace.line("Ad Received"); });  // 5
    banner->on_error("Launcher.banner_error", weak_from_this(),
                     [this](int code) { context_.trace.line("ERROR: " + std::to_string(code)); });
    banner->load(platform::AdRequest{});  // 6
    banner->show();  // 7
}

void Launcher::start_button_clicked() {
    if (load_toggle_) {  // 1
        loader_ = platform::make_started<platform::PackageLoader>(context_);
        loader_->load(main_package);
        add_child(loader_);
    } else if (loader_) {
        loader_->unload();
        remove_child(loader_.get());
        loader_.reset();
    }
    go_to_and_stop(5);  // 2
    load_toggle_ = !load_toggle_;  // 3
}

std::shared_ptr<platform::Clip> make_launcher(platform::Context& context) {
    return std::make_shared<Launcher>(context);
}

}  // namespace shell
