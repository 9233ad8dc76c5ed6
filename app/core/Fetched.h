#pragma once

namespace quintavel::core {

// A list read from a server and whether the read failed. A failed read carries the
// neutral result (usually an empty list), so a screen that says "nothing here yet" for
// an empty list can tell a list that is truly empty from one that never arrived.
template <typename List>
struct Fetched {
    List items{};
    bool failed = false;

    // Empty because the read failed, not because the server holds nothing.
    bool failedEmpty() const { return failed && items.empty(); }
};

} // namespace quintavel::core
