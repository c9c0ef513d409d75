#include "engine/pixel_bytes.h"

#include <algorithm>
#include <utility>

namespace eng {

PixelBytes PixelBytes::forOverwrite(std::size_t size) {
    PixelBytes out;
    if (size == 0) return out;
    // new[] without an initialiser leaves the bytes as they are (make_unique_for_overwrite
    // says the same, but the libc++ of Android's and the browser's toolchains lacks it).
    out.bytes_.reset(new std::uint8_t[size]);
    out.size_ = size;
    return out;
}

PixelBytes::PixelBytes(const PixelBytes& other) : PixelBytes(forOverwrite(other.size_)) {
    std::copy(other.begin(), other.end(), bytes_.get());
}

PixelBytes& PixelBytes::operator=(const PixelBytes& other) {
    if (this != &other) *this = PixelBytes(other);
    return *this;
}

PixelBytes::PixelBytes(PixelBytes&& other) noexcept
    : bytes_(std::move(other.bytes_)), size_(std::exchange(other.size_, 0)) {}

PixelBytes& PixelBytes::operator=(PixelBytes&& other) noexcept {
    bytes_ = std::move(other.bytes_);
    size_ = std::exchange(other.size_, 0);
    return *this;
}

void PixelBytes::assign(std::size_t size, std::uint8_t value) {
    *this = forOverwrite(size);
    std::fill(bytes_.get(), bytes_.get() + size_, value);
}

}  // namespace eng
