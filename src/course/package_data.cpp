/*
 * Reads package JSON through wrappers that carry each value's key path, so that a failed check can
 * name the exact place. package_data opens the top object and checks its path; callers then take
 * fields, and nested objects and lists extend the path as they go. The checks for whole numbers,
 * numbers and non-empty texts are shared by objects and lists, and refusals end in the free
 * refuse, which throws. An object also remembers the names taken from it, which refuse_unread
 * compares with the data at the end.
 */
#include "course/package_data.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/class_registry.hpp"

namespace course {

namespace {

std::string in_quotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The text of a whole number as the file wrote it, for a refusal.
std::string written(const nlohmann::json& value) { return value.dump(); }

int checked_whole(const nlohmann::json& value, int least, int most, const std::string& key) {
    // The test is on how the number was parsed, not on its value: 3.0 is stored as floating point
    // and is refused.
    if (!value.is_number_integer()) refuse(key, "is not a whole number");
    // An unsigned value too large for int64_t would turn negative on conversion and could be
    // reported wrongly or pass. Anything above 2^62 is therefore held at 2^62, which still exceeds
    // any int bound and so is refused below; the message prints the original value.
    const bool beyond_any_int = value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t{1} << 62;
    const std::int64_t n = beyond_any_int ? std::int64_t{1} << 62 : value.get<std::int64_t>();
    if (n < least || n > most)
        refuse(key, written(value) + " lies outside " + std::to_string(least) + " to " + std::to_string(most));
    // The bounds are ints, so the cast loses nothing once the range check has passed.
    return static_cast<int>(n);
}

double checked_number(const nlohmann::json& value, double least, double most, const std::string& key) {
    if (!value.is_number()) refuse(key, "is not a number");
    const double n = value.get<double>();
    // NaN compares false with both bounds, so without isfinite it would pass as in range.
    if (!std::isfinite(n) || n < least || n > most)
        refuse(key, written(value) + " lies outside " + nlohmann::json(least).dump() + " to " +
                        nlohmann::json(most).dump());
    return n;
}

std::string checked_text(const nlohmann::json& value, const std::string& key) {
    if (!value.is_string()) refuse(key, "is not a text");
    if (value.get_ref<const std::string&>().empty()) refuse(key, "is an empty text");
    return value.get<std::string>();
}

}  // namespace

void refuse(std::string_view key, std::string_view reason) {
    if (key.empty()) throw platform::PackageFormatError(std::string(reason));
    throw platform::PackageFormatError(std::string(key) + ": " + std::string(reason));
}

// Only a reference to the JSON is kept, so the parsed data must outlive this object and every
// object or list taken from it.
DataObject::DataObject(const nlohmann::json& value, std::string key) : value_(value), key_(std::move(key)) {
    // The qualified name matters: the member refuse hides the free one and would put key_ in front
    // of the path a second time.
    if (!value_.is_object()) course::refuse(key_, "is not an object");
}

std::string DataObject::key_of(std::string_view name) const {
    return key_.empty() ? std::string(name) : key_ + "." + std::string(name);
}

// Asking does not mark the field as read: an optional field found here must still be taken, or
// refuse_unread refuses it.
bool DataObject::has(std::string_view name) const { return value_.contains(name); }

const nlohmann::json& DataObject::field(std::string_view name) const {
    auto it = value_.find(name);
    if (it == value_.end()) course::refuse(key_of(name), "is missing");
    // The name is noted before its type is checked, and once however often it is read.
    if (std::find(read_.begin(), read_.end(), name) == read_.end()) read_.emplace_back(name);
    return *it;
}

std::string DataObject::text(std::string_view name) const { return checked_text(field(name), key_of(name)); }

std::string DataObject::any_text(std::string_view name) const {
    const nlohmann::json& value = field(name);
    if (!value.is_string()) course::refuse(key_of(name), "is not a text");
    return value.get<std::string>();
}

int DataObject::whole(std::string_view name, int least, int most) const {
    return checked_whole(field(name), least, most, key_of(name));
}

double DataObject::number(std::string_view name, double least, double most) const {
    return checked_number(field(name), least, most, key_of(name));
}

bool DataObject::flag(std::string_view name) const {
    const nlohmann::json& value = field(name);
    if (!value.is_boolean()) course::refuse(key_of(name), "is neither true nor false");
    return value.get<bool>();
}

// The child starts its own list of read names, so refuse_unread on the parent does not look inside
// it; each child needs its own call, on the same instance its fields were taken from.
DataObject DataObject::object(std::string_view name) const { return DataObject(field(name), key_of(name)); }

DataList DataObject::list(std::string_view name, std::size_t fewest, std::size_t most) const {
    return DataList(field(name), key_of(name), fewest, most);
}

// Call it on the instance that did the reading, since the names are kept per object.
void DataObject::refuse_unread() const {
    for (const auto& [name, value] : value_.items())
        if (std::find(read_.begin(), read_.end(), name) == read_.end())
            course::refuse(key_of(name), "is not a key of " + (key_.empty() ? std::string("this package's data") : in_quotes(key_)));
}

void DataObject::refuse(std::string_view name, std::string_view reason) const { course::refuse(key_of(name), reason); }

// The size is set to 0 for a value that is not an array, because the JSON library also gives sizes
// to objects and single values; the check below then refuses it by kind.
DataList::DataList(const nlohmann::json& value, std::string key, std::size_t fewest, std::size_t most)
    : value_(value), key_(std::move(key)), size_(value.is_array() ? value.size() : 0) {
    if (!value_.is_array()) course::refuse(key_, "is not a list");
    if (size_ < fewest || size_ > most) {
        // With both limits 4, three entries read "holds 3 entries, not 4"; with limits 1 and 4,
        // five read "not 1 to 4".
        const std::string count = fewest == most ? std::to_string(fewest)
                                                 : std::to_string(fewest) + " to " + std::to_string(most);
        course::refuse(key_, "holds " + std::to_string(size_) + " entries, not " + count);
    }
}

std::string DataList::key_of(std::size_t i) const { return key_ + "[" + std::to_string(i) + "]"; }

// An index past the end throws the JSON library's own out_of_range, not a PackageFormatError, so
// callers keep i below size().
const nlohmann::json& DataList::at(std::size_t i) const { return value_.at(i); }

std::string DataList::text(std::size_t i) const { return checked_text(at(i), key_of(i)); }

int DataList::whole(std::size_t i, int least, int most) const { return checked_whole(at(i), least, most, key_of(i)); }

double DataList::number(std::size_t i, double least, double most) const {
    return checked_number(at(i), least, most, key_of(i));
}

DataObject DataList::object(std::size_t i) const { return DataObject(at(i), key_of(i)); }

std::vector<int> DataList::wholes(int least, int most) const {
    std::vector<int> out;
    out.reserve(size_);
    // The first bad entry ends the read with its own index in the message; no partial list is
    // returned.
    for (std::size_t i = 0; i < size_; ++i) out.push_back(whole(i, least, most));
    return out;
}

std::vector<std::string> DataList::texts() const {
    std::vector<std::string> out;
    out.reserve(size_);
    for (std::size_t i = 0; i < size_; ++i) out.push_back(text(i));
    return out;
}

void DataList::refuse(std::string_view reason) const { course::refuse(key_, reason); }

void DataList::refuse(std::size_t i, std::string_view reason) const { course::refuse(key_of(i), reason); }

DataObject package_data(const nlohmann::json& data, std::string_view load_path) {
    // The empty key makes field paths start at the field's own name, with no leading dot.
    DataObject object(data, "");
    // Taking the field also marks it as read, so a later refuse_unread on the returned object
    // accepts it.
    const std::string package = object.text("package");
    if (package != load_path)
        object.refuse("package", in_quotes(package) + " is not the path the package was loaded from, " + in_quotes(load_path));
    return object;
}

}  // namespace course
