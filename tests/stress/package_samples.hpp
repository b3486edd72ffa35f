#pragma once
// Real package files of the course, one of each kind, as samples to damage.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/class_registry.hpp"

namespace stress {

struct PackageKind {
    const char* name;    // for test names: main, lesson, ...
    const char* folder;  // under packages/; empty for the main package
};

// Test output names a kind by its name.
inline void PrintTo(const PackageKind& kind, std::ostream* out) { *out << kind.name; }

// The kinds of package the course has, each with where its files live.
const std::vector<PackageKind>& package_kinds();

struct PackageSample {
    std::string path;        // the package path, e.g. tareas/tarblues1
    std::string text;        // the file's bytes
    std::string root_class;  // the class the file names
};

// The first file of the kind, in name order, from the course's packages folder; nothing
// when the course has no file of that kind yet.
std::optional<PackageSample> sample_of(const PackageKind& kind);

// Every class of the course, registered once.
platform::ClassRegistry& course_classes();

// The course's packages folder.
const char* course_packages_dir();

}  // namespace stress
