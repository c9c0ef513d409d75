#pragma once

#include <gtest/gtest.h>

#include <string>

namespace harness {

// The name a parameterised case is listed under: the `name` its row was given by hand.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

}  // namespace harness
