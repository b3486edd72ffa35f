#pragma once
// The check that the platform's own services are available, with the platform's error
// dialog for an error the user can repair.

namespace platform {

class ServicesCheck {
public:
    virtual ~ServicesCheck() = default;
    // The availability of the platform's services, as a result code.
    virtual int availability() = 0;
    // The result code that means available.
    virtual int available_code() const = 0;
    // Whether a result code is an error that the user can repair.
    virtual bool user_repairable(int code) const = 0;
    // Shows the platform's error dialog for a result code.
    virtual void show_error_dialog(int code) = 0;
};

}  // namespace platform
