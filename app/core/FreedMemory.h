#pragma once

// Gives the memory of what was just let go (pages of a test the pager let go, a closed
// screen or sheet) back to the system. glibc returns freed memory only from the top of
// its heap, so the holes that a page's thousands of small blocks leave behind stay
// resident until something is allocated there again; a trim hands their whole pages back.
// Requests made within a moment of each other are one trim, made after the widgets let go
// with deleteLater are gone. Where the C library is not glibc it does nothing.

namespace quintavel::core {

class FreedMemory {
public:
    static void giveBackSoon();
    // How long a request waits for the deletions it follows and for the requests after it.
    static constexpr int kDelayMs = 300;
};

} // namespace quintavel::core
