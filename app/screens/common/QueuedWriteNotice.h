#pragma once

class QWidget;

namespace quintavel::screens {

// The calm line a learner sees when a write of theirs waits in the outbox (kept on this
// computer, to go when the server can be reached), with "ส่งตอนนี้" to send it at once.
class QueuedWriteNotice {
public:
    static constexpr const char *text = "บันทึกไว้ในเครื่องแล้ว จะส่งเมื่อเชื่อมต่อได้";
    static constexpr const char *sendNowText = "ส่งตอนนี้";

    // Shows it as the window's message bar (it stays until another message replaces it).
    static void show(QWidget *context);
};

} // namespace quintavel::screens
