#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace eng {

// The bytes of a picture. Unlike a vector it can be made without clearing, for decoders and
// read-backs that write every byte anyway.
class PixelBytes {
  public:
    PixelBytes() = default;
    // `size` bytes of unspecified value, to be overwritten.
    static PixelBytes forOverwrite(std::size_t size);
    PixelBytes(const PixelBytes& other);
    PixelBytes& operator=(const PixelBytes& other);
    PixelBytes(PixelBytes&& other) noexcept;
    PixelBytes& operator=(PixelBytes&& other) noexcept;
    ~PixelBytes() = default;

    // `size` bytes, each `value`.
    void assign(std::size_t size, std::uint8_t value);

    std::uint8_t* data() { return bytes_.get(); }
    const std::uint8_t* data() const { return bytes_.get(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::uint8_t& operator[](std::size_t i) { return bytes_[i]; }
    const std::uint8_t& operator[](std::size_t i) const { return bytes_[i]; }
    const std::uint8_t* begin() const { return bytes_.get(); }
    const std::uint8_t* end() const { return bytes_.get() + size_; }

  private:
    std::unique_ptr<std::uint8_t[]> bytes_;
    std::size_t size_ = 0;
};

}  // namespace eng
