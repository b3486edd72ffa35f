#pragma once
// The one checked reader of package data, for every kind of package (lesson, assignment,
// reading piece, note-name chart). Each field is taken by its key and checked as it is
// taken: texts not empty, every number whole where it must be and inside its range, every
// key of an object either read or refused, and the package's `package` field naming the
// path it was loaded from. A breach throws platform::PackageFormatError with one line that
// names the key, as a path from the data's top (`part_a.measure_starts[2]`, counted from
// 0 as in the file), and the reason; the loader writes it after the file's name.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace course {

class DataList;

// Throws the one-line refusal of a key ("" for the data as a whole).
[[noreturn]] void refuse(std::string_view key, std::string_view reason);

class DataObject {
public:
    // The object found at `key`; refused when the value is not an object.
    DataObject(const nlohmann::json& value, std::string key);

    const std::string& key() const noexcept { return key_; }
    // The key path of a field of this object.
    std::string key_of(std::string_view name) const;
    bool has(std::string_view name) const;

    // Each reads its field (refused when missing or of the wrong kind) and marks it read.
    std::string text(std::string_view name) const;      // not empty
    std::string any_text(std::string_view name) const;  // may be empty
    int whole(std::string_view name, int least, int most) const;
    double number(std::string_view name, double least, double most) const;
    bool flag(std::string_view name) const;
    DataObject object(std::string_view name) const;
    DataList list(std::string_view name, std::size_t fewest, std::size_t most) const;

    // Refuses the first key that nothing read. Call it once every field has been taken.
    void refuse_unread() const;
    [[noreturn]] void refuse(std::string_view name, std::string_view reason) const;

private:
    const nlohmann::json& field(std::string_view name) const;

    const nlohmann::json& value_;
    std::string key_;
    mutable std::vector<std::string> read_;
};

class DataList {
public:
    DataList(const nlohmann::json& value, std::string key, std::size_t fewest, std::size_t most);

    std::size_t size() const noexcept { return size_; }
    const std::string& key() const noexcept { return key_; }
    std::string key_of(std::size_t i) const;

    std::string text(std::size_t i) const;  // not empty
    int whole(std::size_t i, int least, int most) const;
    double number(std::size_t i, double least, double most) const;
    DataObject object(std::size_t i) const;
    std::vector<int> wholes(int least, int most) const;
    std::vector<std::string> texts() const;

    [[noreturn]] void refuse(std::string_view reason) const;
    [[noreturn]] void refuse(std::size_t i, std::string_view reason) const;

private:
    const nlohmann::json& at(std::size_t i) const;

    const nlohmann::json& value_;
    std::string key_;
    std::size_t size_;
};

// The data of a package: its object, whose `package` field must name `load_path`, the path
// the package was loaded from.
DataObject package_data(const nlohmann::json& data, std::string_view load_path);

}  // namespace course
