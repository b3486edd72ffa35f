#pragma once
// Object paths as the headless driver and the tests write them: names joined by '/'.
// "a/b/c" names the one object called c with ancestors a and then b (not necessarily
// adjacent); "/a/b" is the exact chain from the stage down.

#include <string>
#include <string_view>

#include "platform/display_object.hpp"

namespace platform {

struct PathMatch {
    DisplayObject* object = nullptr;  // null when the path names no object or several
    std::string error;                // why, when object is null
};

PathMatch find_by_path(DisplayObject& root, std::string_view path);

// The exact chain from the stage down, as "/launcher/loader/root".
std::string path_of(const DisplayObject& object);

}  // namespace platform
