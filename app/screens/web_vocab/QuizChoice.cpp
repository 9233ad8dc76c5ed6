/*
 * Draws one answer of the vocabulary quiz from two sources: the shared quiz state, which gives the
 * word, the pick and the submission, and a FirstMeaning helper, which delivers the word's meaning
 * later. refresh() is the entry point for state changes; it requests the meaning and updates mark,
 * text and fill, and the helper's arrived signal then runs showText() again. The class does not
 * change the quiz state itself: a click is left to whoever connects to it.
 */
#include "QuizChoice.h"

#include "FirstMeaning.h"
#include "state/VocabQuizProvider.h"
#include "ui/Icon.h"
#include "ui/KeyRouter.h"
#include "ui/Spinner.h"
#include "ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace quintavel::screens {

namespace {

using state::vocabQuiz;

} // namespace

QuizChoice::QuizChoice(int index, QWidget *parent)
    : QAbstractButton(parent), m_index(index), m_mark(new ui::IconLabel(QStringLiteral("cancel"), wrongMark, markSize, this)),
      m_box(new QLabel(this)), m_spinner(new ui::Spinner(m_box, 24, ui::Colors::onPrimary)),
      m_meaning(new FirstMeaning(this))
{
    setObjectName(QStringLiteral("QuizChoice%1").arg(index));
    ui::KeyRouter::leaveEnterToScreen(this); // Enter submits the pick
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::Spacing::xs, ui::Spacing::xs, ui::Spacing::xs, ui::Spacing::xs);
    row->setSpacing(ui::Spacing::m);
    m_mark->setFixedSize(markSize, markSize);
    row->addWidget(m_mark, 0, Qt::AlignVCenter);
    m_box->setObjectName(QStringLiteral("choiceBox"));
    m_box->setFixedWidth(boxWidth);
    m_box->setMinimumHeight(56);
    m_box->setAlignment(Qt::AlignCenter);
    m_box->setWordWrap(true);
    QFont bold = ui::Theme::font(ui::TextRole::LabelMedium);
    m_box->setFont(bold);
    // Mouse events over the box go straight to the button, so a press on the text counts as a
    // press on the choice.
    m_box->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *boxLayout = new QHBoxLayout(m_box);
    boxLayout->addWidget(m_spinner, 0, Qt::AlignCenter);
    row->addWidget(m_box);
    // Balances the mark, so the box stays centred in the row.
    row->addSpacing(markSize);
    connect(m_meaning, &FirstMeaning::arrived, this, [this](const std::optional<core::VocabMeaningModel> &meaning) {
        m_shown = meaning;
        m_spinner->hide();
        showText();
    });
    refresh();
}

QString QuizChoice::mark() const
{
    const auto &q = vocabQuiz();
    // hasQuestion() is checked before choices.at(m_index) is reached, as at() needs an index
    // inside the list.
    if (!q.isSubmitted || !q.hasQuestion())
        return {};
    return q.choices.at(m_index) == q.answer ? QStringLiteral("check-circle") : QStringLiteral("cancel");
}

bool QuizChoice::isChosen() const { return vocabQuiz().chosenIndex == m_index; }

void QuizChoice::refresh()
{
    const auto &q = vocabQuiz();
    const QString word = q.hasQuestion() ? q.choices.at(m_index) : QString();
    if (word != m_meaning->word()) {
        // A new word: its old text must not stand for it while the meaning comes.
        m_shown.reset();
        m_box->clear();
        m_spinner->show();
    }
    // Asked for even when the word is unchanged; the text already shown then stays until the reply
    // comes.
    m_meaning->fetch(word);
    const QString icon = mark();
    if (icon.isEmpty())
        m_mark->clear();
    else
        m_mark->setIcon(icon, icon == QLatin1String("check-circle") ? rightMark : wrongMark);
    // The quiz may have switched between headword and translation for the same word, so the text
    // is redrawn from the kept meaning at once.
    showText();
    restyle();
}

void QuizChoice::showText()
{
    // A word without a meaning, or a meaning without the text asked for, shows an empty box.
    const std::optional<QString> &text = !m_shown ? std::nullopt : vocabQuiz().showEntry ? m_shown->entry : m_shown->translation;
    m_box->setText(text.value_or(QString()));
    rename();
}

void QuizChoice::restyle()
{
    const QColor fill = isChosen() ? ui::Colors::accent : ui::Colors::blueGrey;
    m_box->setStyleSheet(QStringLiteral("QLabel#choiceBox { background: %1; color: white; border-radius: 12px;"
                                        " padding: 8px 12px; }")
                             .arg(fill.name()));
    rename();
}

// Called by both showText() and restyle(), because the text and the state each feed what is read
// out.
void QuizChoice::rename()
{
    // What an assistive tool reads: the choice's number and text, then its state.
    const QString number = QStringLiteral("ตัวเลือก %1").arg(m_index + 1);
    // An empty box leaves just the number, without a trailing colon.
    setAccessibleName(m_box->text().isEmpty() ? number : number + QStringLiteral(": ") + m_box->text());
    QStringList states;
    if (isChosen())
        states << QStringLiteral("เลือกแล้ว");
    const QString icon = mark();
    if (!icon.isEmpty())
        states << (icon == QLatin1String("check-circle") ? QStringLiteral("คำตอบที่ถูก") : QStringLiteral("คำตอบที่ผิด"));
    setAccessibleDescription(states.join(QStringLiteral(", ")));
}

QSize QuizChoice::sizeHint() const { return layout()->sizeHint(); }
QSize QuizChoice::minimumSizeHint() const { return layout()->minimumSize(); }

// The children paint themselves, so just the focus ring is drawn here. It lies 3 pixels outside
// the box, where the box's own fill cannot cover it: a 250 pixel box gets a ring 256 wide.
void QuizChoice::paintEvent(QPaintEvent *)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ui::Colors::primary, 2));
    painter.drawRoundedRect(QRectF(m_box->geometry()).adjusted(-3, -3, 3, 3), 14, 14);
}

} // namespace quintavel::screens
