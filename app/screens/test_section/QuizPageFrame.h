#pragma once

// The page a set of questions is taken on outside a full test (a section of a test
// taken as a quiz, a drill of mistakes): the section's top bar across the top and the
// question pages below, on the test page's background.

#include "core/models/QuizTopSectionDataAndQuestionDetailsModel.h"

#include <QStringList>
#include <vector>

class QWidget;

namespace quintavel::screens {

class TestPageView;

class QuizPageFrame {
public:
    using Section = core::QuizTopSectionDataAndQuestionDetailsModel;

    struct Built {
        QWidget *topBar = nullptr;
        TestPageView *pages = nullptr;
    };

    // Lays `page` out (it must have an object name and no layout yet): for a Reading set
    // (the test state's `testPart`) a ReadingTopBar counting down from `countdownSeconds`,
    // otherwise a ListeningTopBar playing the first of `audioLinks`; the pages below.
    static Built fill(QWidget *page, std::vector<Section> sections, int countdownSeconds, const QStringList &audioLinks);

    // The `audioLinks` for a recording address as content gives it: none when it is
    // absent, not text, blank or "nil".
    static QStringList audioLinksFor(const core::Json &address);

    // The background every question page has, for a page that shows something else.
    static void paintBackground(QWidget *page);
};

} // namespace quintavel::screens
