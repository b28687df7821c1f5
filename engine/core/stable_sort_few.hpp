#pragma once
// A stable sort for the few items some systems sort every frame (a row's tiles, the canvases): an
// insertion sort in place, so no buffer is allocated, and one pass when the order already holds, as
// it mostly does from frame to frame. Gives what std::stable_sort gives; quadratic, so keep it to few.
#include <iterator>
#include <utility>

namespace engine {

template <class It, class Less>
void stable_sort_few(It first, It last, Less less) {
    if (first == last) return;
    for (It i = std::next(first); i != last; ++i)
        for (It j = i; j != first && less(*j, *std::prev(j)); --j) std::iter_swap(j, std::prev(j));
}

}  // namespace engine
