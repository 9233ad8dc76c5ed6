#include "WordListView.h"

#include "VocabMeaningScreen.h"
#include "core/DebugLog.h"
#include "state/Providers.h"
#include "state/VocabMeaningProvider.h"
#include "ui/KeyActions.h"
#include "ui/OverlayScreen.h"
#include "ui/Theme.h"


namespace quintavel::screens {

WordListView::WordListView(const QStringList &words, QWidget *parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("WordListView"));
    setAccessibleName(QStringLiteral("words"));
    setFrameShape(QFrame::NoFrame);
    setFont(ui::Theme::font(ui::TextRole::LabelSmall));
    setStyleSheet(QStringLiteral("QListWidget { background: white; outline: none; }"
                                 "QListWidget::item { border-bottom: 1px solid %1; color: %2; }"
                                 "QListWidget::item:selected, QListWidget::item:hover { background: %3; color: %2; }")
                      .arg(ui::Colors::divider.name(), ui::Colors::text.name(), ui::Colors::background.name()));
    for (const QString &word : words) {
        auto *item = new QListWidgetItem(word, this);
        item->setTextAlignment(Qt::AlignCenter);
        item->setSizeHint(QSize(0, rowHeight));
    }
    // Not itemActivated: on styles that activate on a single click it would come with
    // itemClicked and open the word twice.
    connect(this, &QListWidget::itemClicked, this, &WordListView::openWord);
    ui::KeyActions::bind(this, QStringLiteral("wordList.open"), [this] {
        // The selected row first: an assistive tool selects a row without making it current.
        if (QListWidgetItem *row = selectedItems().isEmpty() ? currentItem() : selectedItems().first())
            openWord(row);
    });
}

void WordListView::openWord(QListWidgetItem *item)
{
    if (!item)
        return;
    core::debugLog(QStringLiteral("click"));
    auto &vocab = state::Providers::get<state::VocabMeaningProvider>();
    vocab.word = item->text();
    vocab.isSavedWord = false;
    ui::ScreenRoute::open(this, new VocabMeaningScreen);
}

} // namespace quintavel::screens
