/*
 * Shows the learner's open mistakes and starts drills from them. The view owns a notebook and
 * rebuilds its whole column from it at each change signal; no widget is updated in place. Until
 * the answer records are read there is only a spinner; after that come the summary, the state of
 * the tests being loaded and one card for each part that has mistakes. The drill buttons lead
 * through openDrill, which pushes a quiz page that shares this notebook, so questions mastered
 * there come back here as a change.
 */
#include "screens/mistakes/MistakeNotebookView.h"

#include "core/ToeicParts.h"
#include "screens/mistakes/MistakeDrillPage.h"
#include "ui/AlertDialog.h"
#include "ui/Navigator.h"
#include "ui/PillButton.h"
#include "ui/ScrollColumn.h"
#include "ui/Spinner.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QVBoxLayout>
#include <map>

namespace quintavel::screens {

namespace {

using Row = state::MistakeNotebook::Row;

QWidget *card(QWidget *parent = nullptr)
{
    auto *widget = new QWidget(parent);
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setProperty("surface", QStringLiteral("card"));
    return widget;
}

QLabel *text(const QString &content, ui::TextRole role, const QColor &color = ui::Colors::text)
{
    auto *label = ui::Theme::apply(new QLabel(content), role);
    label->setWordWrap(true);
    // Test names and titles are data: as plain text, a character such as < is shown and not read
    // as markup.
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color.name()));
    return label;
}

QString sectionName(core::TestPart section)
{
    return section == core::TestPart::listening ? QStringLiteral("Listening") : QStringLiteral("Reading");
}

QString partHeading(int part) { return QStringLiteral("พาร์ท %1").arg(part); }

} // namespace

QString MistakeNotebookView::masteredText(int count) { return QStringLiteral("เก่งขึ้นแล้ว %1 ข้อ").arg(count); }

QString MistakeNotebookView::rowText(const Row &row)
{
    // All four values go into one arg call, which replaces the markers in a single pass. In a
    // chain of calls, a test name that contained %2 would have that marker filled by the next
    // value.
    return QStringLiteral("%1 · %2 · ตอบ %3 · เฉลย %4")
        .arg(row.testName, row.mistake.title, core::MistakeRules::letter(row.mistake.chosenIndex),
             core::MistakeRules::letter(int(row.question.correctIndex().value_or(0))));
}

// The order matters: the signal is connected before load, so no change is missed, and the first
// redraw gives m_column its value and shows the spinner before any reading starts.
MistakeNotebookView::MistakeNotebookView(QWidget *parent)
    : QScrollArea(parent), m_notebook(new state::MistakeNotebook(this))
{
    setObjectName(QStringLiteral("MistakeNotebookView"));
    connect(m_notebook, &state::MistakeNotebook::changed, this, &MistakeNotebookView::redraw);
    redraw();
    m_notebook->load();
}

// Rebuilds everything from the notebook's present state, so it can be called at any time and any
// number of times. What the learner would lose with the old widgets, the scroll position and the
// focus, is noted first and put back at the end.
void MistakeNotebookView::redraw()
{
    // The learner keeps their place: the scroll position and the focused button.
    const int scrolled = verticalScrollBar()->value();
    QWidget *focused = QApplication::focusWidget();
    // The name is kept, not the pointer, because the button itself is replaced. If the focus is
    // outside this view, the name stays empty and the focus is left alone at the end.
    const QString focusedName = focused && isAncestorOf(focused) ? focused->accessibleName() : QString();
    // A fresh column replaces the old one; it shows once it is filled, all at once.
    m_column = ui::scrollColumn(this);
    widget()->hide();

    // Before the records are read, an empty list of rows would look like a notebook without
    // mistakes, so the spinner is shown and the rest skipped. This early return has to show the
    // column itself, as it was hidden above.
    if (!m_notebook->recordsRead()) {
        auto *waiting = new QWidget;
        auto *row = new QHBoxLayout(waiting);
        row->setAlignment(Qt::AlignCenter);
        row->addWidget(new ui::Spinner(waiting));
        row->addWidget(text(QStringLiteral("กำลังอ่านบันทึกคำตอบ"), ui::TextRole::BodyMedium, ui::Colors::mutedText));
        m_column->addWidget(waiting);
        m_column->addStretch(1);
        widget()->show();
        return;
    }

    const auto rows = m_notebook->rows();
    m_column->addWidget(buildSummary(rows));

    // Rows of tests that have already arrived are shown below while the others load; this line
    // disappears at the redraw where the count reaches 0.
    if (const int waiting = m_notebook->waitingTests()) {
        auto *progress = new QWidget;
        progress->setObjectName(QStringLiteral("testsArriving"));
        auto *row = new QHBoxLayout(progress);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(new ui::Spinner(progress, 24));
        auto *line = text(QStringLiteral("กำลังโหลดข้อสอบอีก %1 ชุด").arg(waiting), ui::TextRole::BodyMedium,
                          ui::Colors::mutedText);
        line->setAccessibleName(line->text());
        row->addWidget(line, 1);
        m_column->addWidget(progress);
    }
    // A test that failed to load has its own line, so that its absent mistakes are not taken for
    // mastered ones.
    for (const auto &test : m_notebook->tests()) {
        if (test.arrival != state::MistakeNotebook::Arrival::failed)
            continue;
        auto *line = text(QStringLiteral("โหลดข้อสอบ %1 ไม่ได้ จึงยังไม่แสดงข้อที่ผิดของชุดนี้").arg(test.name()),
                          ui::TextRole::BodyMedium, ui::Colors::mutedText);
        line->setObjectName(QStringLiteral("testNotFetched"));
        line->setAccessibleName(line->text());
        m_column->addWidget(line);
    }

    // The map sorts the cards by part number, while rows within a part keep the notebook's order.
    // Rows of parts 5, 2, 5 give a card for part 2 with one row, then one for part 5 with two.
    std::map<int, std::vector<Row>> parts;
    for (const auto &row : rows)
        parts[row.mistake.part].push_back(row);
    for (const auto &[part, partRows] : parts)
        m_column->addWidget(buildPart(part, partRows));

    // While tests are still loading, their mistakes may yet appear, so the message waits until
    // none is left to arrive.
    if (rows.empty() && m_notebook->waitingTests() == 0) {
        auto *empty = text(QStringLiteral("ไม่มีข้อที่ตอบผิดค้างอยู่ ทำข้อสอบ Listening หรือ Reading แล้วข้อที่ตอบผิดจะมาอยู่ที่นี่"),
                           ui::TextRole::BodyMedium, ui::Colors::mutedText);
        empty->setObjectName(QStringLiteral("noMistakes"));
        empty->setAlignment(Qt::AlignCenter);
        empty->setAccessibleName(empty->text());
        m_column->addWidget(empty);
    }
    m_column->addStretch(1);
    widget()->show();

    // The column is sized before the scroll bar is set, because setValue clamps to the current
    // range. If the new column is shorter than the old position, the view ends up at its bottom.
    widget()->adjustSize();
    verticalScrollBar()->setValue(scrolled);
    if (!focusedName.isEmpty()) {
        // The first button with the same name takes the focus. If that button is gone, for
        // instance because its part has no mistakes left, nothing is focused here.
        for (auto *button : widget()->findChildren<QAbstractButton *>()) {
            if (button->accessibleName() == focusedName) {
                button->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
}

QWidget *MistakeNotebookView::buildSummary(const std::vector<Row> &rows)
{
    auto *summary = card();
    summary->setObjectName(QStringLiteral("notebookSummary"));
    auto *row = new QHBoxLayout(summary);
    row->setContentsMargins(ui::Spacing::m, ui::Spacing::m, ui::Spacing::m, ui::Spacing::m);
    row->setSpacing(ui::Spacing::m);
    auto *figures = new QVBoxLayout;
    figures->setSpacing(ui::Spacing::xs);
    auto *mastered = text(masteredText(m_notebook->masteredCount()), ui::TextRole::TitleMedium, ui::Colors::success);
    mastered->setObjectName(QStringLiteral("masteredCount"));
    mastered->setAccessibleName(mastered->text());
    figures->addWidget(mastered);
    auto *open = text(QStringLiteral("ข้อที่ยังผิดอยู่ %1 ข้อ").arg(rows.size()), ui::TextRole::BodyMedium,
                      ui::Colors::mutedText);
    open->setObjectName(QStringLiteral("openCount"));
    open->setAccessibleName(open->text());
    figures->addWidget(open);
    row->addLayout(figures, 1);
    // With no open mistakes there is nothing to drill, so the summary has its two counts but no
    // button.
    if (!rows.empty()) {
        auto *drill = new ui::PillButton(QString::fromUtf8(drillText), ui::Colors::primary, summary);
        drill->setObjectName(QStringLiteral("drillAll"));
        drill->setAccessibleName(QStringLiteral("ฝึกข้อที่ผิดทั้งหมด"));
        drill->setMinimumSize(160, 36);
        // The rows are captured by value: the parameter refers to a local of redraw, which is gone
        // by the time of a click. The drill therefore holds exactly the rows that were on screen.
        connect(drill, &QPushButton::clicked, this, [this, rows] { drillAll(rows); });
        row->addWidget(drill, 0, Qt::AlignVCenter);
    }
    return summary;
}

QWidget *MistakeNotebookView::buildPart(int part, const std::vector<Row> &rows)
{
    auto *box = card();
    box->setObjectName(QStringLiteral("part%1").arg(part));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(ui::Spacing::m, ui::Spacing::m, ui::Spacing::m, ui::Spacing::m);
    column->setSpacing(ui::Spacing::s);

    auto *header = new QHBoxLayout;
    header->setSpacing(ui::Spacing::m);
    // Part 5 with three rows reads "พาร์ท 5 · 3 ข้อ"; the same string serves as the accessible
    // name.
    const QString heading = QStringLiteral("%1 · %2 ข้อ").arg(partHeading(part)).arg(rows.size());
    auto *title = text(heading, ui::TextRole::TitleMedium);
    title->setObjectName(QStringLiteral("partHeading"));
    title->setAccessibleName(heading);
    header->addWidget(title, 1);
    auto *drill = new ui::PillButton(QString::fromUtf8(drillText), ui::Colors::primary, box);
    drill->setObjectName(QStringLiteral("drillPart%1").arg(part));
    drill->setAccessibleName(QStringLiteral("ฝึกข้อที่ผิด %1").arg(partHeading(part)));
    drill->setMinimumSize(160, 36);
    // A part's rows go straight to openDrill, without the choice of section that drillAll may
    // offer.
    connect(drill, &QPushButton::clicked, this, [this, rows] { openDrill(rows); });
    header->addWidget(drill, 0, Qt::AlignVCenter);
    column->addLayout(header);

    for (const auto &row : rows) {
        auto *line = new QWidget(box);
        line->setObjectName(QStringLiteral("mistakeRow"));
        line->setAccessibleName(rowText(row));
        auto *cells = new QHBoxLayout(line);
        cells->setContentsMargins(0, ui::Spacing::xs, 0, ui::Spacing::xs);
        cells->setSpacing(ui::Spacing::m);
        auto *question = text(row.mistake.title, ui::TextRole::BodyLarge);
        question->setMinimumWidth(130);
        cells->addWidget(question);
        cells->addWidget(text(row.testName, ui::TextRole::BodyMedium, ui::Colors::mutedText), 1);
        cells->addWidget(text(QStringLiteral("ตอบ %1").arg(core::MistakeRules::letter(row.mistake.chosenIndex)),
                              ui::TextRole::BodyMedium, ui::Colors::error));
        cells->addWidget(text(QStringLiteral("เฉลย %1")
                                  .arg(core::MistakeRules::letter(int(row.question.correctIndex().value_or(0)))),
                              ui::TextRole::BodyMedium, ui::Colors::success));
        // This runs after the cells are added, since adding a label to the layout makes it a child
        // of the line, and only then does findChildren see it.
        for (auto *label : line->findChildren<QLabel *>())
            label->setAccessibleName(label->text());
        column->addWidget(line);
    }
    return box;
}

// Splits the rows by section. Four Listening and six Reading rows open a dialog with two choices,
// of 4 and of 6 questions; ten Reading rows alone start the drill at once.
void MistakeNotebookView::drillAll(const std::vector<Row> &rows)
{
    std::map<core::TestPart, std::vector<Row>> bySection;
    for (const auto &row : rows)
        bySection[row.mistake.section].push_back(row);
    if (bySection.size() < 2) {
        openDrill(rows);
        return;
    }
    // A drill is taken on one section's pages: the learner picks the section.
    auto *dialog = new ui::AlertDialog(
        this, QString::fromUtf8(drillText),
        ui::AlertDialog::contentText(QStringLiteral("เลือกส่วนที่จะฝึก ข้อ Listening กับ Reading ฝึกแยกกันทีละส่วน")), true);
    dialog->setObjectName(QStringLiteral("drillSectionDialog"));
    dialog->setActionsVertical(true);
    // The action checks this guarded pointer, so a choice made after the view is destroyed does
    // nothing.
    QPointer<MistakeNotebookView> self(this);
    for (const auto &[section, sectionRows] : bySection) {
        dialog->addAction(QStringLiteral("%1 · %2 ข้อ").arg(sectionName(section)).arg(sectionRows.size()),
                          [self, sectionRows] {
                              if (self)
                                  self->openDrill(sectionRows);
                          });
    }
    dialog->addAction(QStringLiteral("ยกเลิก"));
    dialog->open();
}

// Every drill button ends here. Nothing opens when the rows yield no pages or when the view is not
// inside a navigator. The pages are checked first because the drill is moved into the new page.
void MistakeNotebookView::openDrill(const std::vector<Row> &rows)
{
    auto drill = state::MistakeDrill::build(rows);
    if (drill.pages.empty())
        return;
    if (auto *navigator = ui::Navigator::of(this))
        navigator->push(new MistakeDrillPage(m_notebook, std::move(drill)));
}

} // namespace quintavel::screens
