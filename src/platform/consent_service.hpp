#pragma once
// The advertising service's consent service: the app's consent information (with update
// requests answered later), and the consent form. Answers are events delivered on the main
// thread between other events.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/listener.hpp"

namespace platform {

enum class ConsentStatus { obtained, not_required, required, unknown };

std::string_view to_text(ConsentStatus status) noexcept;

struct ConsentRequestParameters {
    bool under_age_of_consent = false;
};

// The error an update failure or a form load failure carries.
struct ConsentError {
    int id = 0;
    std::string message;
};

class ConsentInformation {
public:
    virtual ~ConsentInformation() = default;
    // Answered later by an update success or an update failure event.
    virtual void request_update(const ConsentRequestParameters& parameters) = 0;
    virtual bool consent_form_available() const = 0;
    virtual ConsentStatus consent_status() const = 0;

    virtual void on_update_success(std::string key, ListenerOwner owner, std::function<void()> run) = 0;
    virtual void on_update_failure(std::string key, ListenerOwner owner,
                                   std::function<void(const ConsentError&)> run) = 0;
};

class ConsentService {
public:
    virtual ~ConsentService() = default;
    // The app's consent information: the same object on every call.
    virtual std::shared_ptr<ConsentInformation> consent_information() = 0;
    // Answered later by a form load success or a form load failure event.
    virtual void load_form() = 0;
    // Shows the platform's consent form; a form dismissed event follows when it is closed.
    virtual void show_form() = 0;

    virtual void on_form_load_success(std::string key, ListenerOwner owner, std::function<void()> run) = 0;
    virtual void on_form_load_failure(std::string key, ListenerOwner owner,
                                      std::function<void(const ConsentError&)> run) = 0;
    virtual void on_form_dismissed(std::string key, ListenerOwner owner, std::function<void()> run) = 0;
};

}  // namespace platform
