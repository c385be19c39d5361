#pragma once

#include <stdexcept>

namespace Torv {

/// A file's content is not what its reader expects. The message says where and why.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Torv
