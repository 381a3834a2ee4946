#include "platform/files/png_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/files/asset_limits.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

// Into a file of its own beside the target, renamed over it once whole: a
// failed write leaves what was at the path as it was, and removes only the
// file it made. Never over a device, a pipe or a directory.
bool WritePng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error) {
    std::error_code statusError;
    const std::filesystem::file_status status = std::filesystem::status(path, statusError);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        error = "cannot write '" + path.string() + "': not a regular file";
        return false;
    }
    const std::filesystem::path directory = path.has_parent_path() ? path.parent_path() : ".";
    std::string temporary = (directory / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        error = "cannot write '" + path.string() + "': " + std::strerror(errno);
        return false;
    }
    ::fchmod(fd, 0644);
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        error = "cannot write '" + path.string() + "': " + std::strerror(errno);
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    const bool encoded = png_image_write_to_stdio(&image, file, 0, rgba.data(), 0, nullptr) != 0;
    const std::string why = encoded ? std::string() : std::string(image.message);
    const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
    int flushError = flushed ? 0 : errno;
    const bool closed = std::fclose(file) == 0;
    if (!closed && flushError == 0) flushError = errno;
    if (!encoded || !flushed || !closed) {
        error = "cannot write '" + path.string() + "': " + (!why.empty() ? why : std::strerror(flushError));
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot write '" + path.string() + "': " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool ReadPng(const std::filesystem::path& path, int& width, int& height, std::vector<std::uint8_t>& rgba,
             std::string* error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        png_image_free(&image);
        return false;
    };
    if (!png_image_begin_read_from_file(&image, path.c_str())) return fail(image.message);
    if (image.width == 0 || image.height == 0 || image.width > kMaxImageSide || image.height > kMaxImageSide)
        return fail("it claims " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                    " pixels, more than " + std::to_string(kMaxImageSide) + " a side");
    // Deflate packs at most about 1032 to 1, and a pixel of one bit becomes 32
    // in RGBA: a file far smaller than that cannot hold what it claims, so no
    // buffer is zero-filled for it.
    const std::uint64_t claimed = std::uint64_t{image.width} * image.height * 4;
    std::error_code sizeError;
    const std::uintmax_t fileBytes = std::filesystem::file_size(path, sizeError);
    if (sizeError || claimed > static_cast<std::uint64_t>(fileBytes) * 1032 * 32 + 4096)
        return fail("it claims " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                    " pixels, more than its " + std::to_string(sizeError ? 0 : fileBytes) + " bytes can hold");
    image.format = PNG_FORMAT_RGBA;
    // In 64 bits: the library's own size macro works in 32 and wraps.
    rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) return fail(image.message);
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return true;
}

} // namespace platform
