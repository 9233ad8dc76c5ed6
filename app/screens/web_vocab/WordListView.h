#pragma once

#include <QListWidget>

namespace quintavel::screens {

// One centred word per row, rows 40 high with dividers. A tap, or Enter or space on the
// current row (how keyboard and screen-reader users open it), opens the word's meaning
// as a word not taken from the saved words.
class WordListView : public QListWidget {
    Q_OBJECT
public:
    static constexpr int rowHeight = 40;

    explicit WordListView(const QStringList &words, QWidget *parent = nullptr);

private:
    void openWord(QListWidgetItem *item);
};

} // namespace quintavel::screens
