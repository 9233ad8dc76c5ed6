#pragma once

// The page on which a full Listening or Reading test is taken and reviewed: the
// section's top bar across the top and the loaded question pages below.

#include "screens/test_section/TestRules.h"

#include <QWidget>

namespace quintavel::screens {

class TestSectionPage : public QWidget {
    Q_OBJECT
public:
    // The Reading time limit in seconds.
    static constexpr int readingSeconds = 4500;

    explicit TestSectionPage(QWidget *parent = nullptr) : TestSectionPage(TestRules::practice, parent) {}
    // Under exam rules the page is the sitting of the full exam's open section.
    explicit TestSectionPage(TestRules rules, QWidget *parent = nullptr);

    // Where the Reading clock starts: 4500, or the seconds a resumed test had left (never
    // for answers opened only to be seen).
    int readingStartSeconds() const { return m_readingStartSeconds; }
    QWidget *topBar() const { return m_topBar; }
    QWidget *content() const { return m_content; }

    static int readingStartSecondsFromState();

private:
    int m_readingStartSeconds;
    QWidget *m_topBar;
    QWidget *m_content;
};

} // namespace quintavel::screens
