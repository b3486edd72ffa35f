#pragma once
// What can fail at the edges (a file, a package's text, an object path, the settings, the
// command line): a value, or one error text that says what was wrong. A lookup that finds
// nothing says so by its kind as well, so a caller tells "not there" from "wrong" without
// reading the text.

#include <string>
#include <utility>
#include <variant>

#include "platform/assertion.hpp"

namespace platform {

enum class ErrorKind {
    refused,    // the input breaks a rule; the text says which
    not_found,  // what was asked for is not there
};

struct Error {
    std::string text;
    ErrorKind kind = ErrorKind::refused;
};

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : outcome_(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : outcome_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const noexcept { return outcome_.index() == 0; }
    explicit operator bool() const noexcept { return ok(); }

    T& value() & {
        PIANO_ASSERT(ok(), "only a result that holds a value is read");
        return *std::get_if<0>(&outcome_);
    }
    const T& value() const& {
        PIANO_ASSERT(ok(), "only a result that holds a value is read");
        return *std::get_if<0>(&outcome_);
    }
    T&& value() && { return std::move(value()); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T value_or(T fallback) const& { return ok() ? value() : std::move(fallback); }

    // The error text; empty when the result holds a value.
    const std::string& error() const noexcept {
        static const std::string none;
        const Error* e = std::get_if<1>(&outcome_);
        return e ? e->text : none;
    }
    ErrorKind error_kind() const noexcept {
        PIANO_ASSERT(!ok(), "only a failed result has an error kind");
        return std::get_if<1>(&outcome_)->kind;
    }
    // The error as it is, to pass on: `if (!read) return read.failure();`
    const Error& failure() const& noexcept {
        PIANO_ASSERT(!ok(), "only a failed result is passed on as a failure");
        return *std::get_if<1>(&outcome_);
    }

private:
    std::variant<T, Error> outcome_;
};

}  // namespace platform
