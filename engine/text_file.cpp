/*
 * Opens a path, checks the open descriptor and then reads it in chunks until end of file.
 * FileDescriptor owns the descriptor, so each return closes it. Every failure leaves text empty
 * and sets error; success leaves error as it was.
 */
#include "engine/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor twice.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

bool ReadTextFile(const std::filesystem::path& path, std::string& text, std::string& error, std::size_t maxBytes) {
    text.clear();
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused below.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.get() < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat info {};
    // Asks the descriptor, not the path, so the file checked is the one read even if the path is
    // replaced meanwhile.
    if (::fstat(file.get(), &info) != 0) {
        error = std::strerror(errno);
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        error = "it is a directory";
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = "it is not a regular file";
        return false;
    }
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        error = "it is larger than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    // The size may change while reading: read up to one byte past the limit.
    char buffer[65536];
    while (true) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            // A signal interrupted the read before any data came; try again.
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            text.clear();
            return false;
        }
        if (got == 0) return true;
        text.append(buffer, static_cast<std::size_t>(got));
        // Tested after each chunk, which keeps text from growing without end; a file of exactly
        // maxBytes passes.
        if (text.size() > maxBytes) {
            error = "it is larger than " + std::to_string(maxBytes) + " bytes";
            text.clear();
            return false;
        }
    }
}

} // namespace engine
