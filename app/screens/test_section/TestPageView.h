#pragma once

// The pages of a test or quiz: one page per section, paged horizontally with the test
// state's one page controller. Each page is its question list with the page controls
// over its bottom-right corner (arrows; on a Reading page with a passage picture also
// the picture and translation buttons). Left and right arrow keys page as well.

#include "core/models/QuizTopSectionDataAndQuestionDetailsModel.h"

#include <QStringList>
#include <QWidget>
#include <vector>

namespace quintavel::ui { class PageView; }

namespace quintavel::screens {

class TestPageView : public QWidget {
    Q_OBJECT
public:
    using Section = core::QuizTopSectionDataAndQuestionDetailsModel;

    explicit TestPageView(std::vector<Section> sections, QWidget *parent = nullptr);

    int pageCount() const { return int(m_sections.size()); }
    // The titles of every question on the pages, in page order.
    QStringList questionTitles() const;
    ui::PageView *pager() const { return m_pager; }

    // Animates to the neighbouring page, as the arrows do.
    void showPreviousPage();
    void showNextPage();

private:
    QWidget *buildPage(int index);
    QWidget *buildControls(int index, QWidget *parent);

    std::vector<Section> m_sections;
    ui::PageView *m_pager;
};

} // namespace quintavel::screens
