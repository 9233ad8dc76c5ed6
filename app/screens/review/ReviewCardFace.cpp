/*
 * Lays out a word and its speak button above a FutureView for the meanings. The constructor starts
 * the fetch while that view is hidden, so showAnswer() only has to reveal it. When the result
 * arrives, buildMeanings() turns it into labels, using meaningLine() for the text of each.
 */
#include "screens/review/ReviewCardFace.h"

#include "screens/web_vocab/MeaningSpeakBtn.h"
#include "state/Providers.h"
#include "state/ReviewDeck.h"
#include "ui/FutureView.h"
#include "ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quintavel::screens {

namespace {

QLabel *line(const QString &text, ui::TextRole role, const QColor &color)
{
    auto *label = ui::Theme::apply(new QLabel(text), role);
    // Words and meanings are data: plain text keeps markup characters in them from being rendered.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color.name()));
    return label;
}

} // namespace

ReviewCardFace::ReviewCardFace(const QString &word, QWidget *parent)
    : QWidget(parent), m_word(line(word, ui::TextRole::TitleLarge, ui::Colors::text)), m_meanings(new ui::FutureView)
{
    setObjectName(QStringLiteral("ReviewCardFace"));
    // A QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    setProperty("surface", QStringLiteral("card"));
    m_word->setObjectName(QStringLiteral("reviewWord"));
    m_word->setAccessibleName(word);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ui::Spacing::l, ui::Spacing::l, ui::Spacing::l, ui::Spacing::l);
    column->setSpacing(ui::Spacing::m);
    auto *top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(m_word);
    auto *speak = new MeaningSpeakBtn(word, this);
    top->addWidget(speak, 0, Qt::AlignVCenter);
    top->addStretch(1);
    column->addLayout(top);
    m_meanings->setObjectName(QStringLiteral("reviewMeanings"));
    m_meanings->setSpinnerDiameter(24);
    m_meanings->hide();
    column->addWidget(m_meanings, 1);
    m_meanings->watch(state::Providers::get<state::ReviewDeck>().meanings(word),
                      [this](QList<core::VocabMeaningModel> meanings) { return buildMeanings(meanings); });
}

QString ReviewCardFace::meaningLine(const core::VocabMeaningModel &meaning)
{
    // An absent value and one of blanks only both count as empty. A pos of " noun " gives "(noun)
    // " and then the translation; without a pos the translation stands alone, and with neither the
    // result is empty, which buildMeanings() skips.
    const QString translation = meaning.translation.value_or(QString()).trimmed();
    const QString pos = meaning.pos.value_or(QString()).trimmed();
    return pos.isEmpty() ? translation : QStringLiteral("(%1) %2").arg(pos, translation);
}

QWidget *ReviewCardFace::buildMeanings(const QList<core::VocabMeaningModel> &meanings)
{
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::Spacing::s);
    // Counts labels made, not meanings received, so a list whose lines are all empty gets the
    // notice below just as an empty list does.
    int shown = 0;
    for (const auto &meaning : meanings) {
        const QString text = meaningLine(meaning);
        if (text.isEmpty())
            continue;
        auto *label = line(text, ui::TextRole::TitleMedium, ui::Colors::text);
        label->setObjectName(QStringLiteral("reviewMeaning"));
        label->setAccessibleName(text);
        column->addWidget(label);
        ++shown;
    }
    if (shown == 0) {
        auto *none = line(QStringLiteral("ยังไม่มีความหมายของคำนี้ในเครื่อง ต่ออินเทอร์เน็ตแล้วเปิดอีกครั้ง"),
                          ui::TextRole::BodyMedium, ui::Colors::mutedText);
        none->setObjectName(QStringLiteral("reviewNoMeaning"));
        none->setAccessibleName(none->text());
        column->addWidget(none);
    }
    // Takes the spare height, so the labels stay together at the top.
    column->addStretch(1);
    return list;
}

void ReviewCardFace::showAnswer() { m_meanings->show(); }

// isHidden() tells whether the view itself is hidden, whereas isVisible() would also be false
// while a parent is not on screen.
bool ReviewCardFace::answerShown() const { return !m_meanings->isHidden(); }

} // namespace quintavel::screens
