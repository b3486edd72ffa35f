#pragma once
// Every package of the course opened at once, as the benchmarks of memory and of a busy
// tree want it: the main package; every lesson, assignment, reading piece and the Spanish
// chart opened and closed through their slots, so each stays loaded but hidden; the four
// other charts through loaders of their own (their slots live on other language screens,
// which replace the Spanish one); and a lesson on view and playing, as a learner would
// leave it.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/course_services.hpp"
#include "platform/object_path.hpp"
#include "platform/package_loader.hpp"
#include "shell/content_slot.hpp"

namespace test_support {

inline platform::DisplayObject& object_at(app::CourseServices& course, const std::string& path) {
    auto found = platform::find_by_path(course.stage(), path);
    if (!found) throw std::runtime_error(found.error());
    return *found.value();
}

// A click by path, then every load and event it caused.
inline void click_and_settle(app::CourseServices& course, const std::string& path) {
    course.stage().click(object_at(course, path));
    course.settle();
}

// Opens and closes every content slot on a section root's page. Returns how many packages
// it loaded.
inline int open_every_slot(app::CourseServices& course, const std::string& section_root,
                           const std::string& section_button) {
    click_and_settle(course, section_root + "/" + section_button);
    auto& root = object_at(course, section_root);
    const std::vector<std::shared_ptr<platform::DisplayObject>> children(root.children().begin(), root.children().end());
    int loaded = 0;
    for (const auto& object : children) {
        auto* slot = dynamic_cast<shell::ContentSlot*>(object.get());
        if (!slot) continue;
        course.stage().click(*slot->child(slot->parameters().open_button));
        course.settle();
        if (slot->loader() && slot->loader()->root()) ++loaded;
        course.stage().click(*slot->child(shell::ContentSlot::close_button));
        course.settle();
    }
    return loaded;
}

// From the course's start screen. Returns how many packages are loaded; the four other
// charts' loaders go to `other_charts`, which keeps them.
inline int open_every_package(app::CourseServices& course,
                              std::vector<std::shared_ptr<platform::PackageLoader>>& other_charts) {
    click_and_settle(course, "/launcher/button_1");
    click_and_settle(course, "btn_esp");
    int packages = 1;
    packages += open_every_slot(course, "CLIPLECC0ESP_21", "btn_funk");
    packages += open_every_slot(course, "CLIPNOTASESP_4", "btn_notas");
    for (const char* path : {"notas/notas_ing", "notas/notas_ital", "notas/notas_fran", "notas/notas_port"}) {
        auto loader = std::make_shared<platform::PackageLoader>(course.context());
        loader->start();
        loader->load(path);
        other_charts.push_back(loader);
    }
    course.settle();
    for (auto& loader : other_charts) packages += loader->root() ? 1 : 0;
    click_and_settle(course, "CLIPLECC16_37/btn_readd_child");
    click_and_settle(course, "CLIPLECC16_37/button_play_blues_a");
    return packages;
}

}  // namespace test_support
