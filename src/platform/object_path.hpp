#pragma once
// Object paths as the headless driver and the tests write them: names joined by '/'.
// "a/b/c" names the one object called c with ancestors a and then b (not necessarily
// adjacent); "/a/b" is the exact chain from the stage down.

#include <string>
#include <string_view>

#include "platform/display_object.hpp"
#include "platform/result.hpp"

namespace platform {

// The one object the path names. A path that names none fails as not found; one that names
// several, or an empty path, is refused.
Result<DisplayObject*> find_by_path(DisplayObject& root, std::string_view path);

// The exact chain from the stage down, as "/launcher/loader/root".
std::string path_of(const DisplayObject& object);

}  // namespace platform
