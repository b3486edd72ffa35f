#pragma once
// The launcher, the first clip of every run. At frame 1 it sets the advertising service up
// and runs the consent step; when that ends with consent obtained or not required it
// initialises the service and shows one banner. Its start button `button_1` loads the main
// package `2` on top of it, unloads it on the next click, loads it afresh on the next.

#include <memory>
#include <string>

#include "course/language_table.hpp"
#include "platform/clip.hpp"
#include "platform/consent_service.hpp"

namespace platform {
struct Context;
class PackageLoader;
}  // namespace platform

namespace shell {

class Launcher : public platform::Clip {
public:
    static constexpr const char* class_id = "Launcher";
    static constexpr const char* main_package = "2";

    explicit Launcher(platform::Context& context);

    // What the next click of the start button does: true loads, false unloads.
    bool load_toggle() const noexcept { return load_toggle_; }

    // The launcher's own words, its start button's among them, in the language of the screen
    // on view, which the front-end follows (Spanish until a language screen has been shown).
    void say_in(course::Language language);
    course::Language language() const noexcept { return language_; }

private:
    void frame_1();
    // Frame 1, steps 2 to 8: the advertising service's set-up and the two consent requests.
    void set_up_adverts_and_request_consent();

    void updateSuccessHandler();
    void updateFailureHandler(const platform::ConsentError& error);
    void loadFormSuccessHandler();
    void loadFormFailureHandler(const platform::ConsentError& error);
    void dismissHandler();
    void checkConsentAndShowAd();
    void showAd();

    void start_button_clicked();

    platform::Context& context_;
    std::string ACCOUNT_ID;
    platform::ConsentRequestParameters params;
    std::shared_ptr<platform::ConsentInformation> consentInformation;
    std::shared_ptr<platform::PackageLoader> loader_;
    bool load_toggle_ = false;
    course::Language language_ = course::Language::spanish;
};

}  // namespace shell
