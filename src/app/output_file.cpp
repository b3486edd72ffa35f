#include "app/output_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

namespace {

std::string reason(int error) { return std::strerror(error); }

[[noreturn]] void fail(const fs::path& file, const std::string& why) { throw OutputError(file.string() + ": " + why); }

// The same file: one inode when both are there, else the same path once made absolute.
bool same_file(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::equivalent(a, b, ec)) return true;
    return fs::absolute(a, ec).lexically_normal() == fs::absolute(b, ec).lexically_normal();
}

}  // namespace

std::optional<std::string> output_refusal(const fs::path& file, std::span<const fs::path> inputs) {
    if (file.empty()) return "an empty file name";
    for (const fs::path& input : inputs)
        if (same_file(file, input)) return "it is " + input.string() + ", which the run reads or writes too";
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return "a folder";
        if (S_ISFIFO(st.st_mode)) return "a FIFO";
        if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
        if (!S_ISREG(st.st_mode)) return "not a regular file";
        if (::access(file.c_str(), W_OK) != 0) return "cannot be written (" + reason(errno) + ")";
    } else if (errno != ENOENT) {
        return "cannot be written (" + reason(errno) + ")";
    }
    // It is written as a new file in its folder and renamed onto its name.
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    if (::stat(folder.c_str(), &st) != 0) return "its folder " + folder.string() + " is not there";
    if (!S_ISDIR(st.st_mode)) return folder.string() + " is not a folder";
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "its folder " + folder.string() + " cannot be written (" + reason(errno) + ")";
    return std::nullopt;
}

ReplacingFile::ReplacingFile(fs::path target) : target_(std::move(target)) {
    // Through a link, the file it leads to is replaced, not the link.
    std::error_code ec;
    if (fs::is_symlink(target_, ec)) {
        if (auto real = fs::canonical(target_, ec); !ec) target_ = std::move(real);
    }
    // Only a regular file is ever replaced: never a device, a FIFO or a folder.
    if (struct stat st {}; ::stat(target_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) fail(target_, "not a regular file");
    const fs::path folder = target_.parent_path().empty() ? fs::path(".") : target_.parent_path();
    std::string name = (folder / ("." + target_.filename().string() + ".XXXXXX")).string();
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0) fail(target_, "cannot be created (" + reason(errno) + ")");
    temporary_ = name;
    // mkostemp makes it for its owner only; the finished file gets what any new file would.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd_, 0666 & ~mask);
}

ReplacingFile::~ReplacingFile() {
    close_descriptor();
    if (!committed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
}

void ReplacingFile::close_descriptor() noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void ReplacingFile::commit() {
    if (::fsync(fd_) != 0) fail(target_, "could not be written (" + reason(errno) + ")");
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) fail(target_, "could not be written (" + reason(errno) + ")");
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) fail(target_, "could not be written (" + reason(errno) + ")");
    committed_ = true;
}

void write_all(int fd, std::span<const char> bytes, const fs::path& file) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(file, "could not be written (" + reason(errno) + ")");
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
}

}  // namespace app
