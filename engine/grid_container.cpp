/*
 * Makes a shared grid container whose wave state starts inactive.
 */
#include "engine/grid_container.h"

namespace eng {

std::shared_ptr<GridContainer> GridContainer::create() {
    return std::make_shared<GridContainer>();
}

}  // namespace eng
