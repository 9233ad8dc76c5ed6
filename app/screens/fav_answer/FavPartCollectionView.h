#pragma once

#include "core/TestPart.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QWidget>

namespace quintavel::ui { class HomeCollectionView; }

namespace quintavel::screens {

// The part labels of one kind of saved answers, a card each. Tapping one makes it the
// running section and part, checks that the learner is signed in, then opens its groups.
class FavPartCollectionView : public QWidget {
    Q_OBJECT
public:
    ui::HomeCollectionView *list() const { return m_list; }

protected:
    // `sectionOf` gives the section of a label.
    FavPartCollectionView(const QStringList &labels, core::TestPart (*sectionOf)(const QString &), QWidget *parent);

private:
    QCoro::Task<void> open(QString label);

    ui::HomeCollectionView *m_list;
    core::TestPart (*m_sectionOf)(const QString &);
};

// "Part 1" to "Part 7": Parts 1-4 are Listening, 5-7 Reading.
class FavQuizPartCollectionView : public FavPartCollectionView {
    Q_OBJECT
public:
    explicit FavQuizPartCollectionView(QWidget *parent = nullptr);
    static core::TestPart sectionOf(const QString &label);
};

// "Listening" and "Reading".
class FavTestRcOrLcCollectionView : public FavPartCollectionView {
    Q_OBJECT
public:
    explicit FavTestRcOrLcCollectionView(QWidget *parent = nullptr);
    static core::TestPart sectionOf(const QString &label);
};

} // namespace quintavel::screens
