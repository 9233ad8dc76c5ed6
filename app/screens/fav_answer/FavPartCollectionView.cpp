/*
 * Shows a card per part label and, on a press, opens the saved answers of that part behind the
 * sign-in check. The base class does the work for both variants; each supplies its labels and a
 * static function that maps a label to its section. The choice is written to the shared test
 * state, where the answer screens further on read the section to pick the right sheet.
 */
#include "screens/fav_answer/FavPartCollectionView.h"

#include "screens/common/SignInGate.h"
#include "screens/fav_answer/FavAnswerList.h"
#include "state/TestAndQuizProvider.h"
#include "ui/HomeCollectionView.h"
#include "ui/Navigator.h"
#include "ui/Theme.h"

#include <QPointer>
#include <QVBoxLayout>

namespace quintavel::screens {

FavPartCollectionView::FavPartCollectionView(const QStringList &labels, core::TestPart (*sectionOf)(const QString &),
                                             QWidget *parent)
    : QWidget(parent), m_sectionOf(sectionOf)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The cards open nothing themselves: the sign-in check comes first.
    m_list = new ui::HomeCollectionView(labels, QStringLiteral("star"), ui::Colors::favourite,
                                        QList<ui::ScreenFactory>(labels.size()), this);
    layout->addWidget(m_list);
    // The label is copied from the card when connecting, so the handler does not depend on the
    // card later.
    for (auto *card : m_list->cards())
        connect(card, &QAbstractButton::clicked, this, [this, label = card->text()] { open(label); });
}

// The label is taken by value, as the coroutine may still be waiting on the sign-in after the
// press handler has ended.
QCoro::Task<void> FavPartCollectionView::open(QString label)
{
    // The part is selected before the sign-in check, whatever its answer.
    auto &test = state::testState();
    test.testPart = m_sectionOf(label);
    test.selectedPart = label;
    // Named, not a temporary of the co_await: a lambda in the coroutine frame has no linkage.
    std::function<QWidget *()> screen = [label] { return new FavAnswerList(label); };
    co_await SignInGate::open(this, std::move(screen));
}

FavQuizPartCollectionView::FavQuizPartCollectionView(QWidget *parent)
    : FavPartCollectionView({QStringLiteral("Part 1"), QStringLiteral("Part 2"), QStringLiteral("Part 3"),
                             QStringLiteral("Part 4"), QStringLiteral("Part 5"), QStringLiteral("Part 6"),
                             QStringLiteral("Part 7")},
                            &FavQuizPartCollectionView::sectionOf, parent)
{
    setObjectName(QStringLiteral("FavQuizPartCollectionView"));
}

// Compares the whole label, so only the four listed parts are listening. "Part 5" is not among
// them and gives reading, as would any unknown label.
core::TestPart FavQuizPartCollectionView::sectionOf(const QString &label)
{
    static const QStringList listening{QStringLiteral("Part 1"), QStringLiteral("Part 2"), QStringLiteral("Part 3"),
                                       QStringLiteral("Part 4")};
    return listening.contains(label) ? core::TestPart::listening : core::TestPart::reading;
}

FavTestRcOrLcCollectionView::FavTestRcOrLcCollectionView(QWidget *parent)
    : FavPartCollectionView({QStringLiteral("Listening"), QStringLiteral("Reading")},
                            &FavTestRcOrLcCollectionView::sectionOf, parent)
{
    setObjectName(QStringLiteral("FavTestRcOrLcCollectionView"));
}

// Looks for the word anywhere in the label, with Listening tested first. A label with neither word
// gives notSelect, where the quiz variant falls back to reading.
core::TestPart FavTestRcOrLcCollectionView::sectionOf(const QString &label)
{
    if (label.contains(QStringLiteral("Listening")))
        return core::TestPart::listening;
    if (label.contains(QStringLiteral("Reading")))
        return core::TestPart::reading;
    return core::TestPart::notSelect;
}

} // namespace quintavel::screens
