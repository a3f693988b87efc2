// 128-bit integers for exact coordinate products: the compiler's own where
// it has them, else Boost's fixed-width ones (32-bit x86).
#pragma once

#if defined(__SIZEOF_INT128__)
namespace tw::raster {
using i128 = __int128;
using u128 = unsigned __int128;
} // namespace tw::raster
#else
#include <boost/multiprecision/cpp_int.hpp>
namespace tw::raster {
using i128 = boost::multiprecision::int128_t;
using u128 = boost::multiprecision::uint128_t;
} // namespace tw::raster
#endif
