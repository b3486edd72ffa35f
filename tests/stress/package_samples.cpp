/*
 * Finds real package files to damage and supplies the class registry they are parsed against. The
 * kinds table gives each kind a folder, and sample_of turns a kind into a file's bytes, its
 * package path and its root class. Table and registry are function-local statics, built on first
 * call and shared by later callers.
 */
#include "package_samples.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "app/course.hpp"

namespace fs = std::filesystem;

namespace stress {

const std::vector<PackageKind>& package_kinds() {
    static const std::vector<PackageKind> kinds{
        {"main", ""}, {"lesson", "lecciones"}, {"assignment", "tareas"}, {"reading", "leer"}, {"chart", "notas"}};
    return kinds;
}

const char* course_packages_dir() { return PIANO_SOURCE_PACKAGES_DIR; }

std::optional<PackageSample> sample_of(const PackageKind& kind) {
    const fs::path dir = fs::path(course_packages_dir()) / kind.folder;
    fs::path file;
    if (*kind.folder == '\0') {
        file = dir / "2.json";
        if (!fs::is_regular_file(file)) return std::nullopt;
    } else {
        // With the error code, a folder that cannot be opened gives an empty listing instead of an
        // exception, and so no sample.
        std::error_code ec;
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(dir, ec))
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
        if (files.empty()) return std::nullopt;
        // Directory order is unspecified; taking the smallest path keeps the choice the same from
        // run to run.
        file = *std::min_element(files.begin(), files.end());
    }
    PackageSample sample;
    std::ifstream in(file, std::ios::binary);
    sample.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    sample.path = fs::path(file).lexically_relative(course_packages_dir()).replace_extension().generic_string();
    sample.root_class = nlohmann::json::parse(sample.text).at("class").get<std::string>();
    return sample;
}

platform::ClassRegistry& course_classes() {
    static platform::ClassRegistry classes;
    static const bool registered = (app::register_course_classes(classes), true);
    (void)registered;
    return classes;
}

}  // namespace stress
