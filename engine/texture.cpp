#include "engine/texture.h"

namespace eng {

Texture::~Texture() {
    if (handle_ && deleter_) deleter_(handle_);
}

void Texture::setBackendHandle(void* handle, void (*deleter)(void*)) {
    if (handle_ && deleter_ && handle_ != handle) deleter_(handle_);
    handle_ = handle;
    deleter_ = deleter;
}

}  // namespace eng
