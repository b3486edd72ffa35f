/*
 * Turns a path into one display object and an object back into its path. A leading slash walks
 * down from the root one name at a time; otherwise the whole tree below the root is searched, and
 * an object bearing the last name is checked by climbing its parents. The root's own name is never
 * compared.
 */
#include "platform/object_path.hpp"

#include <vector>

namespace platform {

namespace {

// Empty names are dropped, so "a//b/" gives a, b. The views point into the caller's text.
std::vector<std::string_view> split(std::string_view path) {
    std::vector<std::string_view> names;
    while (!path.empty()) {
        auto slash = path.find('/');
        auto name = path.substr(0, slash);
        if (!name.empty()) names.push_back(name);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return names;
}

// Do the ancestors of `object` (below `root`) include names[0..n-1] in that order?
bool ancestors_match(const DisplayObject& object, const DisplayObject& root,
                     const std::vector<std::string_view>& names, std::size_t n) {
    // Taking the nearest match for each name is enough: for a/b/c under a, x, b, the climb from c
    // meets b (n 2 to 1), passes x, then meets a (n 0).
    const DisplayObject* p = object.parent();
    while (n > 0 && p && p != &root) {
        if (p->name() == names[n - 1]) --n;
        p = p->parent();
    }
    return n == 0;
}

void search(DisplayObject& at, const DisplayObject& root, const std::vector<std::string_view>& names,
            std::vector<DisplayObject*>& found) {
    for (const auto& child : at.children()) {
        if (child->name() == names.back() && ancestors_match(*child, root, names, names.size() - 1))
            found.push_back(child.get());
        search(*child, root, names, found);
    }
}

}  // namespace

Result<DisplayObject*> find_by_path(DisplayObject& root, std::string_view path) {
    const auto names = split(path);
    if (names.empty()) return Error{"empty path"};
    const auto nothing = [path] { return Error{"no object at " + std::string(path), ErrorKind::not_found}; };
    if (path.front() == '/') {
        DisplayObject* at = &root;
        for (auto name : names) {
            DisplayObject* next = nullptr;
            // Counted at each level: two children called a refuse "/a/b" even if just one holds a
            // b.
            int count = 0;
            for (const auto& c : at->children())
                if (c->name() == name) {
                    next = c.get();
                    ++count;
                }
            if (count == 0) return nothing();
            if (count > 1) return Error{std::string(path) + " names more than one object"};
            at = next;
        }
        return at;
    }
    std::vector<DisplayObject*> found;
    search(root, root, names, found);
    if (found.empty()) return nothing();
    if (found.size() > 1) return Error{std::string(path) + " names " + std::to_string(found.size()) + " objects"};
    return found.front();
}

std::string path_of(const DisplayObject& object) {
    std::string path;
    // Without a stage above, the path starts at the topmost parent.
    for (const DisplayObject* p = &object; p && p->kind() != Kind::stage; p = p->parent())
        path.insert(0, "/" + p->name());
    return path;
}

}  // namespace platform
