#pragma once
// The files a run writes (--wav, --screenshot): refused before the run when they cannot take
// its output, and written beside their target under a temporary name, renamed onto it once
// whole, so that a failed write leaves the target as it was and no half file.

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace app {

// An output file that cannot be written; the message names the file and the reason.
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why `file` cannot take a run's output, or none: a folder, a FIFO, a device or anything else
// that is not a regular file; one of `inputs` (the run's script, another output of the run);
// an existing file that cannot be written; a folder that is not there or cannot be written.
std::optional<std::string> output_refusal(const std::filesystem::path& file,
                                          std::span<const std::filesystem::path> inputs);

// A temporary file beside the target ("<folder>/.<name>.XXXXXX"); removed when it goes
// unless commit() has renamed it onto the target.
class ReplacingFile {
public:
    // Throws OutputError when the temporary file cannot be created.
    explicit ReplacingFile(std::filesystem::path target);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    const std::filesystem::path& target() const noexcept { return target_; }
    const std::filesystem::path& temporary() const noexcept { return temporary_; }
    // The temporary file's descriptor, open for writing.
    int descriptor() const noexcept { return fd_; }

    // Flushes the temporary file to the disk, closes it and renames it onto the target.
    // Throws OutputError (and removes it) when any of that fails.
    void commit();

private:
    void close_descriptor() noexcept;

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    bool committed_ = false;
};

// Writes all of `bytes` to the descriptor; throws OutputError naming `file` when it cannot.
void write_all(int fd, std::span<const char> bytes, const std::filesystem::path& file);

}  // namespace app
