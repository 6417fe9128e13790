#pragma once

#include <gtest/gtest.h>

#include <string>

namespace bitquill {

// Names the cases of a parameterised test after their `name` field.
struct CaseName {
  template <class T>
  std::string operator()(const testing::TestParamInfo<T>& param) const {
    return param.param.name;
  }
};

}  // namespace bitquill
