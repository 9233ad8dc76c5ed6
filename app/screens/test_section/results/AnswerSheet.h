#pragma once

#include "core/models/Questions.h"

#include <QCoro/QCoroTask>
#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace quintavel::ui { class IconButton; class TopBar; }

namespace quintavel::screens {

// What the Listening and Reading answer sheets share: the bar with cancel, the
// favourite star and the "vocabulary" link, over the sheet's body. The star saves the
// question as a favourite; on a sheet opened from the favourites it removes the
// favourite, refreshes the list and closes the sheet.
class AnswerSheet : public QWidget {
    Q_OBJECT
public:
    bool isFavourite() const { return m_isFavourite; }
    bool fromFavourites() const { return m_fromFavourites; }
    const core::Questions &question() const { return m_question; }
    QString heading() const;

    ui::IconButton *starButton() const { return m_star; }
    QPushButton *vocabularyLink() const { return m_vocabulary; }

    // The displayTitle of the running test's catalogue entry ("" when there is none).
    static QString testDisplayTitle();

    // Closes the sheet (or the screen) holding this answer.
    void close();

protected:
    AnswerSheet(const core::Questions &question, bool isFavourite, bool fromFavourites, QWidget *parent);

    // The body under the bar, and an optional bar along the bottom.
    void setContent(QWidget *body, QWidget *bottomBar = nullptr);

    // The question title the favourites service files the question under.
    virtual QString favouriteTitle() const = 0;
    virtual QString vocabularyText() const = 0;
    // Runs just before a save is sent.
    virtual void beforeSave() {}
    // Runs when cancel is pressed, before the sheet closes.
    virtual void beforeCancel() {}

private:
    QCoro::Task<void> pressStar();
    void showStar();
    void openVocabulary();

    core::Questions m_question;
    bool m_isFavourite;
    bool m_fromFavourites;
    bool m_starBusy = false;
    ui::TopBar *m_bar;
    ui::IconButton *m_star;
    QPushButton *m_vocabulary;
    QVBoxLayout *m_layout;
};

} // namespace quintavel::screens
